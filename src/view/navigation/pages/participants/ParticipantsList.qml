import QtQuick

// The participant list: rows tell their taps through the list, to which the page listens.
ListView {
    signal rowTapped(int index)
}
