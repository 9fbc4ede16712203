import QtQuick
import Quorvia

// The captioned player's display objects ("videoTextFieldStyle"), made and placed by
// VideoChatVideoView beside its video surface.
QtObject {
    // Darkens the picture's bottom: transparent at its top, black at the picture's edge.
    readonly property Component band: Component {
        Rectangle {
            objectName: "captionBand"
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(0x60 / 255, 0x60 / 255, 0x60 / 255, 0) }
                GradientStop { position: 90 / 255; color: Qt.rgba(0x39 / 255, 0x39 / 255, 0x39 / 255, 0.3) }
                GradientStop { position: 180 / 255; color: Qt.rgba(0x1c / 255, 0x1c / 255, 0x1c / 255, 0.6) }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 1) }
            }
        }
    }
    readonly property Component caption: Component {
        Text {
            objectName: "captionText"
            property real maximumWidth: 0
            width: Math.min(implicitWidth, maximumWidth)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            leftPadding: MainshellStyle.dp(8)
            rightPadding: MainshellStyle.dp(8)
            color: MainshellStyle.textInverse
            font.family: MainshellStyle.fontRegular
            font.pixelSize: MainshellStyle.dp(16)
        }
    }
    readonly property Component loading: Component {
        IconImage {
            objectName: "loadingImage"
            width: MainshellStyle.dp(72)
            height: width
            name: MainshellStyle.icon("ic_videocam_black_48dip")
        }
    }
}
