import QtQuick
import Quorvia

// One profile row (style "cameraProfileItemStyle"): the profile's name in `quality`, a
// separator line below.
Item {
    id: row
    property string profileName
    property bool selected: false
    signal clicked()

    implicitHeight: MainshellStyle.dp(48)
    Accessible.role: Accessible.ListItem
    Accessible.name: profileName
    Accessible.selected: selected

    Rectangle {
        anchors.fill: parent
        color: tap.pressed ? MainshellStyle.backgroundPressed : row.selected ? MainshellStyle.barTop : MainshellStyle.background
    }
    Rectangle {
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: MainshellStyle.dp(4)
        color: MainshellStyle.accent
        visible: row.selected
    }
    Text {
        id: quality
        objectName: "quality"
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: MainshellStyle.dp(16); rightMargin: MainshellStyle.dp(16) }
        text: row.profileName
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: MainshellStyle.text
        font.pixelSize: MainshellStyle.dp(16)
        font.bold: row.selected
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: MainshellStyle.line
    }
    MouseArea { id: tap; anchors.fill: parent; onClicked: row.clicked() }
}
