import QtQuick

// An icon image: "iconStyle" and one picture style after it; swapping the second name swaps the
// picture. Nothing shows while the picture loads or when it cannot be shown.
Item {
    id: skin
    property string styleName: "iconStyle"
    implicitWidth: MainshellStyle.dp(32)
    implicitHeight: MainshellStyle.dp(32)
    state: !enabled ? "disabled"
         : imageDisplay.status === Image.Ready ? "ready"
         : imageDisplay.status === Image.Loading ? "loading"
         : imageDisplay.status === Image.Error ? "invalid" : "uninitialized"

    Image {
        id: imageDisplay
        objectName: "imageDisplay"
        anchors.fill: parent
        source: MainshellStyle.iconForStyle(skin.styleName)
    }

    states: [
        State { name: "disabled" }, State { name: "invalid" }, State { name: "ready" },
        State { name: "loading" }, State { name: "uninitialized" }
    ]
}
