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
        currentIndex: view.selectedIndex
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
            color: ListView.isCurrentItem || tap.pressed ? MainshellStyle.backgroundPressed : MainshellStyle.background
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
            SkinnableButton {
                id: newMessages
                objectName: "newMessages"
                anchors.right: parent.right
                anchors.rightMargin: MainshellStyle.dp(16)
                anchors.verticalCenter: parent.verticalCenter
                width: skinItem ? skinItem.implicitWidth : 0
                height: skinItem ? skinItem.implicitHeight : 0
                label: chatRoomItem.badge
                visible: chatRoomItem.badgeVisible
                enabled: false
                skin: Component { NewMessagesButtonSkin {} }
                Accessible.name: Texts.text("chat.item.unread") + " " + chatRoomItem.badge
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
