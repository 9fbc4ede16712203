pragma ComponentBehavior: Bound

import QtQuick
import Quorvia

ChatRoomsView {
    id: view
    objectName: "chatroomsPage"

    ListView {
        id: chatroomslist
        objectName: "chatroomslist"
        anchors.fill: parent
        clip: true
        model: view.list
        // Every row keeps its own renderer.
        reuseItems: false

        delegate: Rectangle {
            id: chatRoomItem
            objectName: "chatRoomItemStyle"
            required property int index
            required property string title
            required property string badge
            required property bool badgeVisible
            width: ListView.view.width
            height: MainshellStyle.dp(56)
            color: chatRoomItem.index === view.selectedIndex || tap.pressed ? MainshellStyle.backgroundPressed : MainshellStyle.background
            Accessible.role: Accessible.ListItem
            Accessible.name: title

            Text {
                objectName: "title"
                anchors.left: parent.left
                anchors.leftMargin: MainshellStyle.dp(16)
                anchors.right: newMessages.left
                anchors.rightMargin: MainshellStyle.dp(8)
                anchors.verticalCenter: parent.verticalCenter
                text: chatRoomItem.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: MainshellStyle.text
                font.pixelSize: MainshellStyle.dp(18)
            }
            // The unread count, in the look of the new-messages skin.
            Rectangle {
                id: newMessages
                objectName: "newMessages"
                anchors.right: parent.right
                anchors.rightMargin: MainshellStyle.dp(16)
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(height, badgeLabel.implicitWidth + MainshellStyle.dp(12))
                height: MainshellStyle.dp(24)
                radius: height / 2
                color: MainshellStyle.accent
                visible: chatRoomItem.badgeVisible
                Accessible.role: Accessible.StaticText
                Accessible.name: Texts.text("chat.item.unread") + " " + chatRoomItem.badge
                Text {
                    id: badgeLabel
                    objectName: "labelDisplay"
                    anchors.centerIn: parent
                    text: chatRoomItem.badge
                    textFormat: Text.PlainText
                    color: MainshellStyle.textInverse
                    font.pixelSize: MainshellStyle.dp(13)
                }
            }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: Math.max(1, MainshellStyle.dp(1))
                color: MainshellStyle.line
            }
            TapHandler {
                id: tap
                onTapped: view.rowTapped(chatRoomItem.index)
            }
        }
    }
}
