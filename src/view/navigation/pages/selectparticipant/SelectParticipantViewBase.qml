pragma ComponentBehavior: Bound

import QtQuick
import Quorvia

SelectParticipantView {
    id: view
    objectName: "selectparticipantPage"

    ListView {
        id: participantslist
        objectName: "participantslist"
        anchors.fill: parent
        clip: true
        model: view.list
        reuseItems: false

        delegate: Rectangle {
            id: participantItem
            objectName: "selectParticipantItem"
            required property int index
            required property string name
            width: ListView.view.width
            height: MainshellStyle.dp(56)
            color: tap.pressed ? MainshellStyle.backgroundPressed : MainshellStyle.background
            Accessible.role: Accessible.ListItem
            Accessible.name: name

            Text {
                objectName: "userName"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: MainshellStyle.dp(16)
                anchors.rightMargin: MainshellStyle.dp(16)
                anchors.verticalCenter: parent.verticalCenter
                text: participantItem.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: MainshellStyle.text
                font.pixelSize: MainshellStyle.dp(18)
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
                onTapped: view.rowTapped(participantItem.index)
            }
        }
    }
}
