import QtQuick
import QtQuick.Controls
import Quorvia

// The loading overlay: a picture, a filled rectangle and a busy indicator, over everything.
LoadingScreen {
    id: overlay
    objectName: "loadingScreen"

    IconImage {
        objectName: "loadingPicture"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: panel.top
        anchors.bottomMargin: MainshellStyle.dp(24)
        width: MainshellStyle.dp(72)
        height: width
        name: MainshellStyle.icon("ic_zelto_iconballoon_72dip")
        z: 1
    }
    Rectangle {
        objectName: "loadingFill"
        anchors.fill: parent
        color: MainshellStyle.overlay
    }
    Item {
        id: panel
        anchors.centerIn: parent
        width: parent.width
        height: busy.height + message.height + MainshellStyle.dp(16)
        BusyIndicator {
            id: busy
            objectName: "loadingBusy"
            anchors.horizontalCenter: parent.horizontalCenter
            running: overlay.visible
        }
        Text {
            id: message
            anchors { top: busy.bottom; topMargin: MainshellStyle.dp(16); horizontalCenter: parent.horizontalCenter }
            text: Texts.text("loading.message")
            textFormat: Text.PlainText
            color: MainshellStyle.textInverse
            font.pixelSize: MainshellStyle.dp(16)
        }
    }
    // Taps on the overlay do not reach the hidden pages below.
    MouseArea { anchors.fill: parent; z: -1 }
}
