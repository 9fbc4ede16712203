import QtQuick
import QtQuick.Layouts
import Quorvia

// One status row (style "participantItemStyle"): the status's icon and its label, a separator
// line below.
Item {
    id: row
    property var moodItem: null
    property bool selected: false
    property bool pressed: false

    readonly property string status: moodItem ? String(moodItem.signal) : ""
    readonly property var icons: ({
        "NO_STATUS": "ic_account_circle_black_32dip",
        "RAISE_HAND": "ic_pan_tool_black_32dip",
        "AGREE": "ic_thumb_up_black_32dip",
        "DISAGREE": "ic_thumb_down_black_32dip",
        "SPEAK_LOUDER": "ic_volume_up_black_32dip",
        "SPEAK_LOWER": "ic_volume_down_black_32dip",
        "SPEAK_FASTER": "ic_fast_forward_black_32dip",
        "SPEAK_SLOWER": "ic_fast_rewind_black_32dip",
        "BE_RIGHT_BACK": "ic_access_time_black_32dip",
        "LAUGHTER": "ic_sentiment_satisfied_black_32dip",
        "SAD": "ic_sentiment_dissatisfied_black_32dip"
    })

    objectName: "statusRow_" + status
    implicitHeight: MainshellStyle.dp(56)
    Accessible.role: Accessible.ListItem
    Accessible.name: label.text
    Accessible.selected: selected

    Rectangle {
        anchors.fill: parent
        color: row.pressed ? MainshellStyle.backgroundPressed : row.selected ? MainshellStyle.barTop : MainshellStyle.background
    }
    Rectangle {
        objectName: "selectionMark"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: MainshellStyle.dp(4)
        color: MainshellStyle.accent
        visible: row.selected
    }
    RowLayout {
        anchors { fill: parent; leftMargin: MainshellStyle.dp(16); rightMargin: MainshellStyle.dp(16) }
        spacing: MainshellStyle.dp(16)
        IconImage {
            objectName: "statusIcon"
            Layout.preferredWidth: MainshellStyle.dp(32)
            Layout.preferredHeight: MainshellStyle.dp(32)
            name: MainshellStyle.icon(row.icons[row.status] || "")
        }
        Text {
            id: label
            objectName: "statusLabel"
            Layout.fillWidth: true
            text: row.moodItem ? String(row.moodItem.label) : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: MainshellStyle.text
            font.pixelSize: MainshellStyle.dp(16)
            font.bold: row.selected
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: MainshellStyle.line
    }
}
