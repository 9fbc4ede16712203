import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Quorvia

// The shell: the top bar, the page navigator and the bottom menu, and over them the loading
// overlay. Every named part follows `Shell`, through which pages, controls and commands drive it.
ApplicationWindow {
    id: root
    objectName: "mainWindow"
    width: 360
    height: 640
    visible: true
    title: Texts.text("shell.title")
    color: MainshellStyle.background

    // Qt 6.4 declares Qt.inputMethod as a plain QObject (and a cast to InputMethod gives null),
    // so its properties are read untyped, in this one place.
    readonly property var inputMethod: Qt.inputMethod

    // The stage in device pixels, as the tablet test counts them.
    function reportStage() {
        Shell.reportRootSize(width * Screen.devicePixelRatio, height * Screen.devicePixelRatio, root.inputMethod.visible)
    }
    onWidthChanged: reportStage()
    onHeightChanged: reportStage()
    Component.onCompleted: {
        MainshellStyle.pixelRatio = Screen.devicePixelRatio
        reportStage()
    }

    Item {
        id: mainshell
        objectName: "mainshell"
        anchors.fill: parent
        // The shell ends where the soft keyboard begins.
        anchors.bottomMargin: Shell.keyboardMargin(root.inputMethod.visible, root.inputMethod.keyboardRectangle)
        visible: Shell.mainshell.visible

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            TopToolBarSkin {
                id: topActionBar
                objectName: "topActionBar"
                Layout.fillWidth: true
                Layout.preferredHeight: MainshellStyle.dp(56)
                visible: Shell.topActionBar.includeInLayout
                opacity: Shell.topActionBar.visible ? 1 : 0
                enabled: Shell.topActionBar.visible
                onHeightChanged: Shell.topActionBar.height = height
                onWidthChanged: Shell.topActionBar.width = width

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: MainshellStyle.dp(4)
                    anchors.rightMargin: MainshellStyle.dp(4)
                    spacing: MainshellStyle.dp(4)

                    NavigationButton {
                        id: backBtn
                        objectName: "backBtn"
                        Layout.preferredWidth: MainshellStyle.dp(48)
                        Layout.preferredHeight: MainshellStyle.dp(48)
                        skin: TopButtonSkin {}
                        icon: MainshellStyle.icon("ic_keyboard_arrow_left_black_48dip")
                        navigateTo: Shell.backBtn.navigateTo
                        visible: Shell.backBtn.includeInLayout
                        opacity: Shell.backBtn.visible ? 1 : 0
                        enabled: Shell.backBtn.visible
                        Accessible.name: Texts.text("shell.back")
                    }
                    Label {
                        id: pageName
                        objectName: "pageName"
                        Layout.fillWidth: true
                        text: Shell.pageName.text
                        textFormat: Text.PlainText
                        leftPadding: Shell.pageName.paddingLeft
                        elide: Text.ElideRight
                        color: MainshellStyle.text
                        font.pixelSize: MainshellStyle.dp(20)
                        font.bold: true
                        visible: Shell.pageName.includeInLayout
                        opacity: Shell.pageName.visible ? 1 : 0
                        // Beside the title, which the indicator's mediator pads to make room.
                        RecordingStatus {
                            id: recordingStatus
                            objectName: "recordingStatus"
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            width: MainshellStyle.dp(24)
                            height: MainshellStyle.dp(24)
                            styleWidth: MainshellStyle.dp(28)
                            shown: false
                            includeInLayout: false
                            visible: shown
                            Accessible.name: Texts.text("shell.recording")
                            Rectangle {
                                anchors.centerIn: parent
                                width: MainshellStyle.dp(12)
                                height: width
                                radius: width / 2
                                color: MainshellStyle.badge
                            }
                        }
                    }
                    MicButton {
                        id: microphoneBtn
                        objectName: "microphoneBtn"
                        Layout.preferredWidth: MainshellStyle.dp(48)
                        Layout.preferredHeight: MainshellStyle.dp(48)
                        skin: TopButtonSkin {}
                        backgroundImage: MainshellStyle.icon("ic_mic_black_32dip")
                        mutedBackgroundImage: MainshellStyle.icon("ic_mic_off_black_32dip")
                        shown: false
                        includeInLayout: false
                        visible: includeInLayout
                        opacity: shown ? 1 : 0
                        Accessible.name: Texts.text("shell.microphone")
                        states: [
                            State {
                                name: "muted"
                                PropertyChanges { target: microphoneBtn; backgroundImage: microphoneBtn.mutedBackgroundImage }
                            },
                            State { name: "unmuted" }
                        ]
                    }
                    VideoButton {
                        id: videoBtn
                        objectName: "videoBtn"
                        Layout.preferredWidth: MainshellStyle.dp(48)
                        Layout.preferredHeight: MainshellStyle.dp(48)
                        skin: TopButtonSkin {}
                        icon: MainshellStyle.icon("ic_videocam_black_32dip")
                        shown: false
                        includeInLayout: false
                        visible: includeInLayout
                        opacity: shown ? 1 : 0
                        Accessible.name: Texts.text("shell.camera")
                    }
                    NavigationButton {
                        id: profileBtn
                        objectName: "profileBtn"
                        Layout.preferredWidth: MainshellStyle.dp(48)
                        Layout.preferredHeight: MainshellStyle.dp(48)
                        skin: TopButtonSkin {}
                        icon: MainshellStyle.icon("ic_account_circle_black_32dip")
                        navigateTo: Shell.profileBtn.navigateTo
                        visible: Shell.profileBtn.includeInLayout
                        opacity: Shell.profileBtn.visible ? 1 : 0
                        enabled: Shell.profileBtn.visible
                        Accessible.name: Texts.text("shell.profile")
                    }
                }
            }

            PagesNavigatorView {
                id: navigator
                objectName: "pagesNavigatorView"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true

                StackView {
                    id: stack
                    objectName: "pageStack"
                    anchors.fill: parent
                    // The look of the operation under way: PageTransition's kind and duration.
                    property int kind: 0
                    property int duration: 0
                    readonly property Transition enterTransition: kind === 1 ? fadeIn : kind === 2 ? slideInFromLeft : slideInFromRight
                    readonly property Transition exitTransition: kind === 1 ? fadeOut : kind === 2 ? slideOutToRight : slideOutToLeft

                    pushEnter: enterTransition
                    pushExit: exitTransition
                    popEnter: enterTransition
                    popExit: exitTransition
                    replaceEnter: enterTransition
                    replaceExit: exitTransition

                    onDepthChanged: navigator.setStackDepth(depth)
                    onBusyChanged: if (busy) navigator.transitionStarted()

                    Transition {
                        id: fadeIn
                        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: stack.duration }
                    }
                    Transition {
                        id: fadeOut
                        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: stack.duration }
                    }
                    // Towards the right: the new page comes in from the left.
                    Transition {
                        id: slideInFromLeft
                        NumberAnimation { property: "x"; from: -stack.width; to: 0; duration: stack.duration; easing.type: Easing.OutCubic }
                    }
                    Transition {
                        id: slideOutToRight
                        NumberAnimation { property: "x"; from: 0; to: stack.width; duration: stack.duration; easing.type: Easing.OutCubic }
                    }
                    Transition {
                        id: slideInFromRight
                        NumberAnimation { property: "x"; from: stack.width; to: 0; duration: stack.duration; easing.type: Easing.OutCubic }
                    }
                    Transition {
                        id: slideOutToLeft
                        NumberAnimation { property: "x"; from: 0; to: -stack.width; duration: stack.duration; easing.type: Easing.OutCubic }
                    }

                    function prepare(kind, duration) {
                        stack.kind = kind
                        stack.duration = duration
                        return kind === 0
                    }
                }

                // Over the page's corner, where it may keep its place while hidden.
                SwapCameraButton {
                    id: swapCameraBtn
                    objectName: "swapCameraBtn"
                    anchors { top: parent.top; right: parent.right; margins: MainshellStyle.dp(8) }
                    width: MainshellStyle.dp(48)
                    height: MainshellStyle.dp(48)
                    z: 1
                    skin: TopButtonSkin {}
                    icon: MainshellStyle.icon("ic_switch_video_black_32dip")
                    shown: false
                    visible: includeInLayout
                    opacity: shown ? 1 : 0
                    Accessible.name: Texts.text("shell.swapCamera")
                }

                onPushRequested: (url, pageName, kind, duration) =>
                    stack.push(url, {}, stack.prepare(kind, duration) ? StackView.Immediate : StackView.PushTransition)
                onPopRequested: (kind, duration) => {
                    if (stack.depth > 1)
                        stack.pop(stack.prepare(kind, duration) ? StackView.Immediate : StackView.PopTransition)
                }
                onResetRequested: (url, pageName, kind, duration) =>
                    stack.replace(null, url, {}, stack.prepare(kind, duration) ? StackView.Immediate : StackView.ReplaceTransition)
            }

            MenuButtonsView {
                id: bottomMenu
                objectName: "bottomMenu"
                Layout.fillWidth: true
                Layout.preferredHeight: MainshellStyle.dp(56)
                visible: Shell.bottomMenu.includeInLayout
                opacity: Shell.bottomMenu.visible ? 1 : 0
                enabled: Shell.bottomMenu.visible
                onHeightChanged: Shell.bottomMenu.height = height
            }
        }
    }

    // Outside the shell, so that it stays visible while the shell is hidden.
    LoadingScreenBase {
        anchors.fill: parent
        z: 10
    }
}
