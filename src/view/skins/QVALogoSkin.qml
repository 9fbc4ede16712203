import QtQuick

// The product logo.
Item {
    id: skin
    property url source: MainshellStyle.icon("ic_zelto_iconballoon_144dip")
    implicitWidth: MainshellStyle.dp(144)
    implicitHeight: MainshellStyle.dp(144)
    state: !enabled ? "disabled"
         : imageDisplay.status === Image.Ready ? "ready"
         : imageDisplay.status === Image.Loading ? "loading"
         : imageDisplay.status === Image.Error ? "invalid" : "uninitialized"

    Image {
        id: imageDisplay
        objectName: "imageDisplay"
        anchors.fill: parent
        source: skin.source
    }

    states: [
        State { name: "disabled" }, State { name: "invalid" }, State { name: "ready" },
        State { name: "loading" }, State { name: "uninitialized" }
    ]
}
