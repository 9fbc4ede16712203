import QtQuick
import Quorvia

// An icon image: "iconStyle" and one picture style after it; swapping the second name swaps the
// picture. Nothing shows while the picture loads or when it cannot be shown.
Item {
    id: skin
    property string styleName: "iconStyle"
    implicitWidth: MainshellStyle.dp(32)
    implicitHeight: MainshellStyle.dp(32)
    state: !enabled ? "disabled"
         : imageDisplay.status === IconImage.Ready ? "ready"
         : imageDisplay.status === IconImage.Error ? "invalid" : "uninitialized"

    IconImage {
        id: imageDisplay
        objectName: "imageDisplay"
        anchors.fill: parent
        name: MainshellStyle.iconForStyle(skin.styleName)
    }

    states: [
        State { name: "disabled" }, State { name: "invalid" }, State { name: "ready" },
        State { name: "loading" }, State { name: "uninitialized" }
    ]
}
