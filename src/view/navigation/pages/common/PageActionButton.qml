import QtQuick
import QtQuick.Controls
import Quorvia

// A page's action button: a filled accent button (or an outlined one), 48 dp high, shown and
// laid out with its PageButton and forwarding its clicks to it.
Button {
    id: control
    property PageButton part
    property bool outlined: false

    visible: part ? part.shown : true
    implicitHeight: MainshellStyle.dp(48)
    implicitWidth: Math.max(MainshellStyle.dp(128), contentItem.implicitWidth + leftPadding + rightPadding)
    leftPadding: MainshellStyle.dp(24)
    rightPadding: MainshellStyle.dp(24)
    font.pixelSize: MainshellStyle.dp(16)
    font.bold: true
    Accessible.name: text
    onClicked: if (part) part.click()

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.outlined ? MainshellStyle.accent : MainshellStyle.textInverse
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: MainshellStyle.dp(4)
        color: control.outlined ? (control.down ? MainshellStyle.backgroundPressed : MainshellStyle.background)
                                : (control.down ? MainshellStyle.accentPressed : MainshellStyle.accent)
        border.color: MainshellStyle.accent
        border.width: control.outlined ? 1 : 0
    }
}
