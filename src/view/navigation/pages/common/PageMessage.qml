import QtQuick
import QtQuick.Layouts
import Quorvia

// A page's picture and message, centred and wrapped to the page's width.
ColumnLayout {
    id: message
    property string icon
    property alias text: label.text
    property alias label: label
    spacing: MainshellStyle.dp(16)

    IconImage {
        objectName: "messageImage"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: MainshellStyle.dp(72)
        Layout.preferredHeight: MainshellStyle.dp(72)
        name: MainshellStyle.icon(message.icon)
        visible: message.icon !== ""
    }
    Text {
        id: label
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: MainshellStyle.text
        font.pixelSize: MainshellStyle.dp(18)
    }
}
