import QtQuick

// The waiting-guests list: a row's answer rises through the list to the page.
ListView {
    signal guestResponse(string guestID, bool allow)
}
