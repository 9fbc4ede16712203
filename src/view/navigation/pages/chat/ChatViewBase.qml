pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvia

ChatView {
    id: view
    objectName: "chatViewStyle"

    Keys.onPressed: (event) => view.keyDown(event.key)

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ListView {
            id: chatlist
            objectName: "chatlist"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: view.messages
            reuseItems: false
            contentY: view.scrollPosition
            // The first row's height, which the scrolling rule reads.
            property real firstRowHeight: 0
            onContentHeightChanged: view.listUpdated(contentHeight, height, firstRowHeight)
            onHeightChanged: view.listUpdated(contentHeight, height, firstRowHeight)

            delegate: Item {
                id: chatItem
                objectName: "chatItemRenderer"
                required property string name
                required property string time
                required property string senderText
                required property int index
                width: ListView.view.width
                height: column.implicitHeight + MainshellStyle.dp(12)
                onHeightChanged: if (index === 0) chatlist.firstRowHeight = height

                Column {
                    id: column
                    x: MainshellStyle.dp(16)
                    y: MainshellStyle.dp(6)
                    width: parent.width - MainshellStyle.dp(32)
                    spacing: MainshellStyle.dp(2)

                    Row {
                        objectName: "nameTimeGroup"
                        width: parent.width
                        spacing: MainshellStyle.dp(8)
                        Text {
                            objectName: "username"
                            width: Math.min(implicitWidth, parent.width - timeLabel.width - parent.spacing)
                            text: chatItem.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: MainshellStyle.accent
                            font.pixelSize: MainshellStyle.dp(14)
                            font.bold: true
                        }
                        Text {
                            id: timeLabel
                            objectName: "time"
                            text: chatItem.time
                            textFormat: Text.PlainText
                            color: MainshellStyle.accentDisabled
                            font.pixelSize: MainshellStyle.dp(14)
                        }
                    }
                    Text {
                        objectName: "message"
                        width: parent.width
                        // Only the sanitiser's subset: no image or other outside resource.
                        text: view.styledText(chatItem.senderText)
                        textFormat: Text.StyledText
                        wrapMode: Text.Wrap
                        color: MainshellStyle.text
                        linkColor: MainshellStyle.accent
                        font.pixelSize: MainshellStyle.dp(16)
                        onLinkActivated: (link) => view.linkTapped(link)
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(1, MainshellStyle.dp(1))
            color: MainshellStyle.line
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: MainshellStyle.dp(4)
            spacing: MainshellStyle.dp(4)

            TextField {
                id: inputMessage0
                objectName: "inputMessage0"
                Layout.fillWidth: true
                Layout.preferredHeight: MainshellStyle.dp(48)
                font.pixelSize: MainshellStyle.dp(16)
                enabled: view.inputEnabled
                text: view.inputText
                placeholderText: Texts.text("chat.input.placeholder")
                Accessible.name: Texts.text("chat.input.placeholder")
                onTextEdited: view.inputText = text
                Keys.onReturnPressed: view.keyDown(Qt.Key_Return)
                Keys.onEnterPressed: view.keyDown(Qt.Key_Enter)
            }
            Rectangle {
                id: sendButton0
                objectName: "sendButton0"
                Layout.preferredWidth: MainshellStyle.dp(48)
                Layout.preferredHeight: MainshellStyle.dp(48)
                enabled: view.sendEnabled
                opacity: enabled ? 1 : 0.4
                color: sendTap.pressed ? MainshellStyle.backgroundPressed : MainshellStyle.background
                Accessible.role: Accessible.Button
                Accessible.name: Texts.text("chat.send")
                Accessible.onPressAction: view.sendClicked()
                IconImage {
                    anchors.centerIn: parent
                    width: MainshellStyle.dp(32)
                    height: width
                    name: MainshellStyle.icon("ic_send_black_32dip")
                }
                TapHandler {
                    id: sendTap
                    onTapped: view.sendClicked()
                }
            }
        }
    }
}
