import QtQuick
import Quorvia

DeskshareView {
    id: page
    objectName: "DesksharePage"

    area: deskshareGroup0
    pointer: pointerImage

    Item {
        id: deskshareGroup0
        objectName: "deskshareGroup0"
        anchors.fill: parent
        visible: page.groupPart.includeInLayout
        opacity: page.groupPart.visible ? 1 : 0
        Accessible.role: Accessible.Graphic
        Accessible.name: Texts.text("deskshare.picture")
    }

    Text {
        id: noDeskshareMessage0
        objectName: "noDeskshareMessage0"
        anchors.centerIn: parent
        width: parent.width - MainshellStyle.dp(32)
        visible: page.messagePart.includeInLayout
        opacity: page.messagePart.visible ? 1 : 0
        text: Texts.text("deskshare.noShare")
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        color: MainshellStyle.text
        font.pixelSize: MainshellStyle.dp(16)
    }

    // The presenter's pointer: drawn at its own size, its top-left corner on the location.
    Component {
        id: pointerImage
        IconImage {
            objectName: "deskshareMouse"
            name: "ic_pointer_arrow_24dip"
            width: MainshellStyle.dp(24)
            height: MainshellStyle.dp(24)
        }
    }
}
