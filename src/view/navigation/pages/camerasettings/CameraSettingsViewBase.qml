pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Quorvia

// The camera settings (style "cameraSettingsViewStyle"): the preview on top, sized by the
// mediator to the profile's aspect ratio, then the start, swap and rotate buttons and the
// profile list. View states "qva" (no rotate button) and "zelto".
CameraSettingsView {
    id: page
    objectName: "CameraSettingsPage"
    state: "qva"
    scrollerSize: Qt.size(cameraSettingsScroller.width, cameraSettingsScroller.height)
    previewSurface: previewSurface

    states: [
        State { name: "qva" },
        State { name: "zelto" }
    ]

    Rectangle { anchors.fill: parent; color: MainshellStyle.background }

    Flickable {
        id: cameraSettingsScroller
        objectName: "cameraSettingsScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: settingsGroup.y + settingsGroup.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Item {
            id: videoGroup
            objectName: "videoGroup"
            width: cameraSettingsScroller.width
            height: page.boxHeight

            Rectangle { anchors.fill: parent; color: "black"; visible: page.boxHeight > 0 }
            Item {
                id: previewVideo
                objectName: "previewVideo"
                x: page.boxX
                width: page.boxWidth
                height: page.boxHeight
                CameraPreview {
                    id: previewSurface
                    objectName: "previewSurface"
                    anchors.fill: parent
                    rotation: page.previewRotation
                }
            }
        }
        Text {
            id: noVideoMessage
            objectName: "noVideoMessage"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: MainshellStyle.dp(16) }
            visible: page.noVideo.includeInLayout
            opacity: page.noVideo.visible ? 1 : 0
            text: Texts.text("cameraSettings.noVideo")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: MainshellStyle.text
            font.pixelSize: MainshellStyle.dp(16)
        }

        ColumnLayout {
            id: settingsGroup
            objectName: "settingsGroup"
            y: Math.max(page.settingsTop, page.noVideo.visible ? noVideoMessage.height + MainshellStyle.dp(32) : 0)
            width: cameraSettingsScroller.width
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.margins: MainshellStyle.dp(8)
                spacing: MainshellStyle.dp(8)

                PartButton {
                    id: startCameraButton
                    objectName: "startCameraButton"
                    part: page.start
                    Layout.fillWidth: true
                    Layout.preferredHeight: MainshellStyle.dp(48)
                    enabled: page.start.enabled
                    opacity: enabled ? 1 : 0.4
                    skin: UserSettingsParticipantBtnSkin {
                        backgroundColor: MainshellStyle.barBottom
                        pressedColor: MainshellStyle.buttonBottomPressed
                    }
                    Accessible.name: label
                }
                PartButton {
                    id: swapCameraButton
                    objectName: "swapCameraButton"
                    part: page.swap
                    Layout.preferredWidth: MainshellStyle.dp(48)
                    Layout.preferredHeight: MainshellStyle.dp(48)
                    enabled: page.swap.enabled
                    opacity: enabled ? 1 : 0.4
                    skin: VideoAudioSettingsBtnSkin {}
                    icon: MainshellStyle.icon("ic_switch_video_black_32dip")
                    Accessible.name: Texts.text("cameraSettings.swap")
                }
                PartButton {
                    id: rotateCameraButton
                    objectName: "rotateCameraButton"
                    part: page.rotate
                    // Only Zelto servers turn the published picture.
                    visible: page.state === "zelto"
                    Layout.preferredWidth: MainshellStyle.dp(48)
                    Layout.preferredHeight: MainshellStyle.dp(48)
                    enabled: page.rotate.enabled
                    opacity: enabled ? 1 : 0.4
                    skin: VideoAudioSettingsBtnSkin {}
                    icon: MainshellStyle.icon("ic_rotate_right_black_32dip")
                    Accessible.name: Texts.text("cameraSettings.rotate")
                }
            }
            Text {
                Layout.fillWidth: true
                Layout.leftMargin: MainshellStyle.dp(16)
                Layout.topMargin: MainshellStyle.dp(8)
                Layout.bottomMargin: MainshellStyle.dp(8)
                text: Texts.text("cameraSettings.quality")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: MainshellStyle.text
                font.pixelSize: MainshellStyle.dp(14)
                font.bold: true
            }
            Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: MainshellStyle.line }
            Column {
                id: cameraProfilesList
                objectName: "cameraProfilesList"
                Layout.fillWidth: true
                enabled: page.profiles.enabled
                opacity: enabled ? 1 : 0.4
                Repeater {
                    model: page.profiles.names
                    delegate: CameraProfileItemRenderer {
                        required property string modelData
                        required property int index
                        width: cameraProfilesList.width
                        profileName: modelData
                        selected: index === page.profiles.selectedIndex
                        objectName: "cameraProfile_" + index
                        onClicked: page.profiles.choose(index)
                    }
                }
            }
        }
    }
}
