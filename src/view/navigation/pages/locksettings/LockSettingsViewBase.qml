import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvia

// The viewer locks (style "lockSettingsStyle"): one row per thing viewers may do, a switch on
// when they may, and the apply button.
LockSettingsView {
    id: page
    objectName: "LockSettingsPage"

    Rectangle { anchors.fill: parent; color: MainshellStyle.background }

    component Separator: Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 1
        color: MainshellStyle.line
    }
    component LockRow: RowLayout {
        id: lockRow
        property SwitchPart part
        property string text
        property string switchName
        Layout.fillWidth: true
        Layout.preferredHeight: MainshellStyle.dp(56)
        Layout.leftMargin: MainshellStyle.dp(16)
        Layout.rightMargin: MainshellStyle.dp(8)
        spacing: MainshellStyle.dp(8)
        Text {
            Layout.fillWidth: true
            text: lockRow.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: MainshellStyle.text
            font.pixelSize: MainshellStyle.dp(16)
        }
        Switch {
            objectName: lockRow.switchName
            Layout.preferredHeight: MainshellStyle.dp(48)
            Layout.minimumWidth: MainshellStyle.dp(48)
            checked: lockRow.part ? lockRow.part.on : false
            onToggled: if (lockRow.part) lockRow.part.on = checked
            Accessible.name: lockRow.text
        }
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            width: scroller.width
            spacing: 0

            Text {
                Layout.fillWidth: true
                Layout.margins: MainshellStyle.dp(16)
                text: Texts.text("lockSettings.intro")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: MainshellStyle.text
                font.pixelSize: MainshellStyle.dp(14)
            }
            Separator {}
            LockRow { part: page.cam; switchName: "cam"; text: Texts.text("lockSettings.camera") }
            Separator {}
            LockRow { part: page.mic; switchName: "mic"; text: Texts.text("lockSettings.microphone") }
            Separator {}
            LockRow { part: page.publicChat; switchName: "publicChat"; text: Texts.text("lockSettings.publicChat") }
            Separator {}
            LockRow { part: page.privateChat; switchName: "privateChat"; text: Texts.text("lockSettings.privateChat") }
            Separator {}
            LockRow { part: page.layout0; switchName: "layout0"; text: Texts.text("lockSettings.layout") }
            Separator {}

            PartButton {
                id: apply
                objectName: "apply"
                part: page.apply
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: MainshellStyle.dp(24)
                Layout.bottomMargin: MainshellStyle.dp(24)
                Layout.preferredWidth: Math.min(scroller.width - MainshellStyle.dp(32), MainshellStyle.dp(320))
                Layout.preferredHeight: MainshellStyle.dp(48)
                visible: includeInLayout
                opacity: shown ? 1 : 0
                skin: UserSettingsParticipantBtnSkin {
                    backgroundColor: MainshellStyle.barBottom
                    pressedColor: MainshellStyle.buttonBottomPressed
                }
                layoutLabel: Texts.text("lockSettings.apply")
                Accessible.name: label
            }
        }
    }
}
