import QtQuick
import Quorvia

// The product logo.
Item {
    id: skin
    property string source: MainshellStyle.icon("ic_zelto_iconballoon_144dip")
    implicitWidth: MainshellStyle.dp(144)
    implicitHeight: MainshellStyle.dp(144)
    state: !enabled ? "disabled"
         : imageDisplay.status === IconImage.Ready ? "ready"
         : imageDisplay.status === IconImage.Error ? "invalid" : "uninitialized"

    IconImage {
        id: imageDisplay
        objectName: "imageDisplay"
        anchors.fill: parent
        name: skin.source
    }

    states: [
        State { name: "disabled" }, State { name: "invalid" }, State { name: "ready" },
        State { name: "loading" }, State { name: "uninitialized" }
    ]
}
