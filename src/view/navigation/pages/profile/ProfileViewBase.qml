import QtQuick
import QtQuick.Layouts
import Quorvia

// The profile menu: the user's own settings, the moderator's management of the meeting, and
// leaving. Each button follows its part; a hidden part's button takes no room.
ProfileView {
    id: page
    objectName: "profilePage"
    // Style name "audioSettingsStyle": the settings pages' plain background.
    shareCameraLabel: Texts.text("profile.settings.camera")
    shareMicLabel: Texts.text("profile.settings.microphone")

    states: [State { name: "qva" }, State { name: "zelto" }]

    // The picture of the status button's style name (its first style).
    readonly property var statusIcons: ({
        "handStatusButtonStyle": "ic_pan_tool_black_32dip",
        "agreeStatusButtonStyle": "ic_thumb_up_black_32dip",
        "disagreeStatusButtonStyle": "ic_thumb_down_black_32dip",
        "speakLouderStatusButtonStyle": "ic_volume_up_black_32dip",
        "speakSofterStatusButtonStyle": "ic_volume_down_black_32dip",
        "speakFasterStatusButtonStyle": "ic_fast_forward_black_32dip",
        "speakSlowerStatusButtonStyle": "ic_fast_rewind_black_32dip",
        "beRightBackStatusButtonStyle": "ic_access_time_black_32dip",
        "laughterStatusButtonStyle": "ic_sentiment_satisfied_black_32dip",
        "sadStatusButtonStyle": "ic_sentiment_dissatisfied_black_32dip",
        "noStatusButtonStyle": "ic_account_circle_black_32dip"
    })

    Rectangle { anchors.fill: parent; color: MainshellStyle.background }

    Flickable {
        id: scroller
        objectName: "profileScroller"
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
                objectName: "mySettingsHeader"
                Layout.fillWidth: true
                Layout.topMargin: MainshellStyle.dp(16)
                Layout.leftMargin: MainshellStyle.dp(16)
                Layout.bottomMargin: MainshellStyle.dp(4)
                text: Texts.text("profile.section.mine")
                textFormat: Text.PlainText
                color: MainshellStyle.accent
                font.pixelSize: MainshellStyle.dp(14)
                font.bold: true
            }
            PartButton {
                id: statusBtn0
                objectName: "statusBtn0"
                part: page.statusBtn0
                Layout.fillWidth: true
                Layout.preferredHeight: MainshellStyle.dp(56)
                visible: includeInLayout
                opacity: shown ? 1 : 0
                skin: VideoAudioSettingsBtnSkin {}
                icon: MainshellStyle.icon(page.statusIcons[page.statusStyleName.split(" ")[0]] || "ic_account_circle_black_32dip")
                layoutLabel: Texts.text("profile.settings.status")
                Accessible.name: label
            }
            PartButton {
                id: handBtn0
                objectName: "handBtn0"
                part: page.handBtn0
                Layout.fillWidth: true
                Layout.preferredHeight: MainshellStyle.dp(56)
                visible: includeInLayout
                opacity: shown ? 1 : 0
                skin: VideoAudioSettingsBtnSkin {}
                icon: MainshellStyle.icon("ic_pan_tool_black_32dip")
                layoutLabel: Texts.text("profile.settings.handRaise")
                Accessible.name: label
            }
            PartButton {
                id: shareCameraBtn0
                objectName: "shareCameraBtn0"
                part: page.shareCameraBtn0
                Layout.fillWidth: true
                Layout.preferredHeight: MainshellStyle.dp(56)
                visible: includeInLayout
                opacity: shown ? 1 : 0
                skin: VideoAudioSettingsBtnSkin {}
                icon: MainshellStyle.icon("ic_videocam_black_32dip")
                layoutLabel: page.shareCameraLabel
                Accessible.name: label
            }
            PartButton {
                id: shareMicBtn0
                objectName: "shareMicBtn0"
                part: page.shareMicBtn0
                Layout.fillWidth: true
                Layout.preferredHeight: MainshellStyle.dp(56)
                visible: includeInLayout
                opacity: shown ? 1 : 0
                skin: VideoAudioSettingsBtnSkin {}
                icon: MainshellStyle.icon("ic_mic_black_32dip")
                layoutLabel: page.shareMicLabel
                Accessible.name: label
            }

            // Shown with the management buttons, which lock viewers always belongs to.
            Text {
                objectName: "managementHeader"
                Layout.fillWidth: true
                Layout.topMargin: MainshellStyle.dp(16)
                Layout.leftMargin: MainshellStyle.dp(16)
                Layout.bottomMargin: MainshellStyle.dp(4)
                visible: page.lockViewersBtn.includeInLayout
                text: Texts.text("profile.section.management")
                textFormat: Text.PlainText
                color: MainshellStyle.accent
                font.pixelSize: MainshellStyle.dp(14)
                font.bold: true
            }
            PartButton {
                id: clearAllStatusBtn
                objectName: "clearAllStatusBtn"
                part: page.clearAllStatusBtn
                Layout.fillWidth: true
                Layout.preferredHeight: MainshellStyle.dp(56)
                visible: includeInLayout
                opacity: shown ? 1 : 0
                skin: VideoAudioSettingsBtnSkin {}
                icon: MainshellStyle.icon(page.clearAllStyleName.startsWith("lowerAllHands") ? "ic_pan_tool_black_32dip" : "ic_account_circle_black_32dip")
                layoutLabel: Texts.text("management.clearAllStatus")
                Accessible.name: label
            }
            PartButton {
                id: muteAllBtn
                objectName: "muteAllBtn"
                part: page.muteAllBtn
                Layout.fillWidth: true
                Layout.preferredHeight: MainshellStyle.dp(56)
                visible: includeInLayout
                opacity: shown ? 1 : 0
                skin: VideoAudioSettingsBtnSkin {}
                icon: MainshellStyle.icon("ic_mic_off_black_32dip")
                layoutLabel: Texts.text("management.muteAll")
                Accessible.name: label
            }
            PartButton {
                id: muteAllExceptPresenterBtn
                objectName: "muteAllExceptPresenterBtn"
                part: page.muteAllExceptPresenterBtn
                Layout.fillWidth: true
                Layout.preferredHeight: MainshellStyle.dp(56)
                visible: includeInLayout
                opacity: shown ? 1 : 0
                skin: VideoAudioSettingsBtnSkin {}
                icon: MainshellStyle.icon("ic_mic_none_black_32dip")
                layoutLabel: Texts.text("management.muteAllExceptPresenter")
                Accessible.name: label
            }
            PartButton {
                id: unmuteAllBtn
                objectName: "unmuteAllBtn"
                part: page.unmuteAllBtn
                Layout.fillWidth: true
                Layout.preferredHeight: MainshellStyle.dp(56)
                visible: includeInLayout
                opacity: shown ? 1 : 0
                skin: VideoAudioSettingsBtnSkin {}
                icon: MainshellStyle.icon("ic_mic_black_32dip")
                layoutLabel: Texts.text("management.unmuteAll")
                Accessible.name: label
            }
            PartButton {
                id: lockViewersBtn
                objectName: "lockViewersBtn"
                part: page.lockViewersBtn
                Layout.fillWidth: true
                Layout.preferredHeight: MainshellStyle.dp(56)
                visible: includeInLayout
                opacity: shown ? 1 : 0
                skin: VideoAudioSettingsBtnSkin {}
                icon: MainshellStyle.icon("ic_lock_outline_black_32dip")
                layoutLabel: Texts.text("management.lockViewers")
                Accessible.name: label
            }

            Item { Layout.preferredHeight: MainshellStyle.dp(16) }
            PartButton {
                id: logoutButton0
                objectName: "logoutButton0"
                part: page.logoutButton0
                Layout.fillWidth: true
                Layout.preferredHeight: MainshellStyle.dp(56)
                visible: includeInLayout
                opacity: shown ? 1 : 0
                skin: VideoAudioSettingsBtnSkin {}
                icon: MainshellStyle.icon("ic_exit_to_app_black_32dip")
                layoutLabel: Texts.text("profile.settings.logout")
                Accessible.name: label
            }
        }
    }
}
