import QtQuick
import Quorvia

// The profile page on the left at a phone's width, the settings page it opens on the right.
SplitSettingsView {
    id: page
    objectName: "SplitSettingsPage"
    readonly property string styleName: "audioSettingsStyle"
    leftMenu: left
    settingsNavigator: right

    SplitPane {
        id: left
        objectName: "leftMenu"
        anchors { top: parent.top; bottom: parent.bottom; left: parent.left }
        width: Math.min(MainshellStyle.dp(400), Math.round(parent.width * 0.4))

        // Placed here by the layout; nothing is ever pushed into this pane.
        ProfileViewBase {
            anchors.fill: parent
        }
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
        objectName: "settingsNavigator"
        anchors { top: parent.top; bottom: parent.bottom; left: divider.right; right: parent.right }
    }
}
