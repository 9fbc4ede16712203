import QtQuick
import Quorvia

// The list on the left at a phone's width, the page it opens on the right.
SplitParticipantsView {
    id: page
    objectName: "SplitParticipantsPage"
    readonly property string styleName: "audioSettingsStyle"
    participantsList: left
    participantDetails: right

    SplitPane {
        id: left
        objectName: "participantsList"
        anchors { top: parent.top; bottom: parent.bottom; left: parent.left }
        width: Math.min(MainshellStyle.dp(400), Math.round(parent.width * 0.4))
    }
    Rectangle {
        id: divider
        objectName: "paneDivider"
        anchors { top: parent.top; bottom: parent.bottom; left: left.right }
        width: Math.max(1, MainshellStyle.dp(1))
        color: MainshellStyle.outline
    }
    SplitPane {
        id: right
        objectName: "participantDetails"
        anchors { top: parent.top; bottom: parent.bottom; left: divider.right; right: parent.right }
    }
}
