import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvia

// One participant: the picture, the name and role, the media state, then the actions.
UserDetaisView {
    id: view
    objectName: "userdetaisPage"

    readonly property UserDetaisContent parts: view.content

    component MediaIcon: IconImage {
        property ViewPart part
        Layout.preferredWidth: MainshellStyle.dp(32)
        Layout.preferredHeight: MainshellStyle.dp(32)
        visible: part.includeInLayout
        opacity: part.visible ? 1 : 0
    }
    component ActionButton: PartButton {
        Layout.fillWidth: true
        Layout.preferredHeight: MainshellStyle.dp(48)
        skin: UserSettingsParticipantBtnSkin {}
        visible: includeInLayout
        opacity: shown ? 1 : 0
        enabled: shown
        Accessible.name: label
    }

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: MainshellStyle.background
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.margins: MainshellStyle.dp(16)
                spacing: MainshellStyle.dp(16)

                IconImage {
                    id: userDetailIcon
                    objectName: "userDetailIcon"
                    Layout.preferredWidth: MainshellStyle.dp(72)
                    Layout.preferredHeight: MainshellStyle.dp(72)
                    name: MainshellStyle.icon("ic_account_circle_black_72dip")
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: MainshellStyle.dp(4)
                    Label {
                        id: userNameText
                        objectName: "userNameText"
                        Layout.fillWidth: true
                        text: view.parts.userNameText.text
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                        color: MainshellStyle.text
                        font.pixelSize: MainshellStyle.dp(20)
                        font.bold: true
                    }
                    Label {
                        id: roleText
                        objectName: "roleText"
                        Layout.fillWidth: true
                        text: view.parts.roleText.text
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: MainshellStyle.accent
                        font.pixelSize: MainshellStyle.dp(14)
                        visible: text !== ""
                    }
                    RowLayout {
                        spacing: MainshellStyle.dp(8)
                        MediaIcon {
                            id: cameraIcon
                            objectName: "cameraIcon"
                            part: view.parts.cameraIcon
                            name: MainshellStyle.iconForStyle("webcamIconStyle")
                        }
                        MediaIcon {
                            id: micIcon
                            objectName: "micIcon"
                            part: view.parts.micIcon
                            name: MainshellStyle.iconForStyle("micIconStyle")
                        }
                        MediaIcon {
                            id: micOffIcon
                            objectName: "micOffIcon"
                            part: view.parts.micOffIcon
                            name: MainshellStyle.iconForStyle("micOffIconStyle")
                        }
                        Label {
                            id: noMediaText
                            objectName: "noMediaText"
                            text: Texts.text("userDetail.noMedia")
                            textFormat: Text.PlainText
                            color: MainshellStyle.text
                            font.pixelSize: MainshellStyle.dp(14)
                            visible: view.parts.noMediaText.includeInLayout
                            opacity: view.parts.noMediaText.visible ? 1 : 0
                        }
                    }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: MainshellStyle.line
            }
            Label {
                objectName: "actionsLabel"
                Layout.fillWidth: true
                leftPadding: MainshellStyle.dp(16)
                topPadding: MainshellStyle.dp(12)
                bottomPadding: MainshellStyle.dp(4)
                text: Texts.text("userDetail.actions")
                textFormat: Text.PlainText
                color: MainshellStyle.accent
                font.pixelSize: MainshellStyle.dp(14)
                font.bold: true
            }

            ActionButton {
                id: showCameraButton0
                objectName: "showCameraButton0"
                part: view.parts.showCameraButton
                layoutLabel: Texts.text("userDetail.showCamera")
            }
            ActionButton {
                id: showPrivateChat0
                objectName: "showPrivateChat0"
                part: view.parts.showPrivateChat
                layoutLabel: Texts.text("userDetail.privateChat")
            }
            ActionButton {
                id: clearStatusButton0
                objectName: "clearStatusButton0"
                part: view.parts.clearStatusButton
                layoutLabel: Texts.text("userDetail.clearStatus")
            }
            ActionButton {
                id: makePresenterButton0
                objectName: "makePresenterButton0"
                part: view.parts.makePresenterButton
                layoutLabel: Texts.text("userDetail.makePresenter")
            }
            ActionButton {
                id: promoteButton0
                objectName: "promoteButton0"
                part: view.parts.promoteButton
            }
            ActionButton {
                id: lockButton0
                objectName: "lockButton0"
                part: view.parts.lockButton
                layoutLabel: Texts.text("userDetail.lock")
            }
            ActionButton {
                id: unlockButton0
                objectName: "unlockButton0"
                part: view.parts.unlockButton
                layoutLabel: Texts.text("userDetail.unlock")
            }
        }
    }
}
