import QtQuick

// The stream list: rows tell their taps through the list, to which the page listens.
ListView {
    signal rowTapped(int index)
}
