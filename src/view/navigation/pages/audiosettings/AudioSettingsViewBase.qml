import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvia

// The audio settings (style "audioSettingsStyle"): hear the meeting, share the microphone,
// push-to-talk, the microphone's volume and a meter of its activity, and during the join's
// audio check a button on to the meeting.
AudioSettingsView {
    id: page
    objectName: "AudioSettingsPage"

    Rectangle { anchors.fill: parent; color: MainshellStyle.background }

    component Separator: Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 1
        color: MainshellStyle.line
    }
    component Caption: Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: MainshellStyle.text
        font.pixelSize: MainshellStyle.dp(16)
    }
    component SwitchRow: RowLayout {
        id: row
        property ToggleSwitchPart part
        property string text
        property string switchName
        Layout.fillWidth: true
        Layout.preferredHeight: MainshellStyle.dp(56)
        Layout.leftMargin: MainshellStyle.dp(16)
        Layout.rightMargin: MainshellStyle.dp(8)
        spacing: MainshellStyle.dp(8)
        Caption {
            text: row.text
            opacity: row.part && row.part.enabled ? 1 : 0.5
        }
        Switch {
            objectName: row.switchName
            Layout.preferredHeight: MainshellStyle.dp(48)
            Layout.minimumWidth: MainshellStyle.dp(48)
            enabled: row.part ? row.part.enabled : false
            checked: row.part ? row.part.on : false
            onToggled: if (row.part) row.part.toggle(checked)
            Accessible.name: row.text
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
                objectName: "deviceNotice"
                Layout.fillWidth: true
                Layout.margins: MainshellStyle.dp(16)
                visible: page.deviceNotice0.includeInLayout
                opacity: page.deviceNotice0.visible ? 1 : 0
                text: page.deviceNotice0.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: MainshellStyle.badge
                font.pixelSize: MainshellStyle.dp(14)
            }
            SwitchRow { part: page.enableAudio0; switchName: "enableAudio0"; text: Texts.text("audioSettings.audio") }
            Separator {}
            SwitchRow { part: page.enableMic0; switchName: "enableMic0"; text: Texts.text("audioSettings.microphone") }
            Separator {}
            SwitchRow {
                part: page.enablePushToTalk0
                switchName: "enablePushToTalk0"
                text: Texts.text("audioSettings.pushToTalk")
            }
            Separator {}

            Caption {
                Layout.topMargin: MainshellStyle.dp(16)
                Layout.leftMargin: MainshellStyle.dp(16)
                Layout.rightMargin: MainshellStyle.dp(16)
                text: Texts.text("audioSettings.gain")
            }
            Slider {
                id: gain
                objectName: "gainSlider0"
                Layout.fillWidth: true
                Layout.leftMargin: MainshellStyle.dp(16)
                Layout.rightMargin: MainshellStyle.dp(16)
                Layout.preferredHeight: MainshellStyle.dp(48)
                from: page.gainSlider0.minimum
                to: page.gainSlider0.maximum
                stepSize: 1
                snapMode: Slider.SnapAlways
                value: page.gainSlider0.value
                onMoved: page.gainSlider0.move(value)
                onWidthChanged: page.gainSlider0.width = width
                Component.onCompleted: page.gainSlider0.width = width
                Accessible.name: Texts.text("audioSettings.gain")
            }

            Caption {
                Layout.topMargin: MainshellStyle.dp(8)
                Layout.leftMargin: MainshellStyle.dp(16)
                Layout.rightMargin: MainshellStyle.dp(16)
                text: Texts.text("audioSettings.activity")
            }
            Item {
                Layout.fillWidth: true
                Layout.leftMargin: MainshellStyle.dp(16)
                Layout.rightMargin: MainshellStyle.dp(16)
                Layout.topMargin: MainshellStyle.dp(8)
                Layout.preferredHeight: MainshellStyle.dp(16)
                Accessible.role: Accessible.ProgressBar
                Accessible.name: Texts.text("audioSettings.activity")

                Rectangle {
                    id: meter
                    objectName: "micActivity0"
                    anchors.fill: parent
                    radius: MainshellStyle.dp(4)
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0.0; color: "#2e9d4f" }
                        GradientStop { position: 0.7; color: "#e0b400" }
                        GradientStop { position: 1.0; color: MainshellStyle.badge }
                    }
                    onXChanged: page.micActivity0.x = x
                    onWidthChanged: page.micActivity0.width = width
                    Component.onCompleted: {
                        page.micActivity0.x = x
                        page.micActivity0.width = width
                    }
                }
                // Covers the right part of the bar; the uncovered left part grows with the level.
                Rectangle {
                    objectName: "micActivityMask0"
                    y: 0
                    height: parent.height
                    x: page.micActivityMask0.width < 0 ? 0 : Math.max(0, page.micActivityMask0.x)
                    width: page.micActivityMask0.width < 0 ? meter.width
                                                            : Math.max(0, Math.min(meter.width - x, page.micActivityMask0.width))
                    color: MainshellStyle.line
                }
            }

            PartButton {
                objectName: "continueToMeeting"
                part: page.continueToMeeting
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: MainshellStyle.dp(32)
                Layout.bottomMargin: MainshellStyle.dp(24)
                Layout.preferredWidth: Math.min(scroller.width - MainshellStyle.dp(32), MainshellStyle.dp(320))
                Layout.preferredHeight: MainshellStyle.dp(48)
                visible: includeInLayout
                opacity: shown ? 1 : 0
                skin: UserSettingsParticipantBtnSkin {
                    backgroundColor: MainshellStyle.barBottom
                    pressedColor: MainshellStyle.buttonBottomPressed
                }
                layoutLabel: Texts.text("audioSettings.continue")
                Accessible.name: label
            }
            Item { Layout.preferredHeight: MainshellStyle.dp(16) }
        }
    }
}
