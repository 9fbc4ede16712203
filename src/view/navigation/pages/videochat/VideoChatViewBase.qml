import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvia

// The video chat page: the captioned picture of one stream above the list of every stream, or
// a message when there is none. The picture's size and which stream plays are decided below the
// layout.
VideoChatView {
    id: view
    objectName: "videochatPage"
    videoGroupItem: videoGroup0
    videoStreamItem: videostream
    scrollerItem: streamListScroller0
    youText: Texts.text("userDetail.you")

    component RowIcon: IconImage {
        property bool shown
        property bool inLayout: true
        Layout.preferredWidth: MainshellStyle.dp(24)
        Layout.preferredHeight: MainshellStyle.dp(24)
        Layout.alignment: Qt.AlignVCenter
        visible: inLayout
        opacity: shown ? 1 : 0
    }

    Rectangle {
        anchors.fill: parent
        color: MainshellStyle.background
    }

    Label {
        id: noVideoMessage0
        objectName: "noVideoMessage0"
        anchors.centerIn: parent
        width: parent.width - MainshellStyle.dp(32)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: Texts.text("videoChat.noVideo")
        textFormat: Text.PlainText
        color: MainshellStyle.text
        font.pixelSize: MainshellStyle.dp(16)
        visible: view.noVideoMessagePart.includeInLayout
        opacity: view.noVideoMessagePart.visible ? 1 : 0
    }

    Flickable {
        id: streamListScroller0
        objectName: "streamListScroller0"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        visible: view.streamListScrollerPart.includeInLayout
        opacity: view.streamListScrollerPart.visible ? 1 : 0
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            width: streamListScroller0.width

            Rectangle {
                id: videoGroup0
                objectName: "videoGroup0"
                width: parent.width
                color: "#000000"
                clip: true

                Item {
                    id: videostream
                    objectName: "videostream"
                    width: videoGroup0.width
                    height: videoGroup0.height
                }
            }

            VideoStreamsList {
                id: videoStreamsList
                objectName: "videoStreamsList"
                width: parent.width
                height: contentHeight
                interactive: false
                model: view.streams
                currentIndex: view.selectedIndex
                onRowTapped: index => view.select(index)

                delegate: Rectangle {
                    id: row
                    objectName: "streamRow"
                    required property int index
                    required property string title
                    required property bool micIconShown
                    required property bool speaking
                    required property bool micOffIconShown
                    required property bool listenOnlyIconShown
                    required property bool presentationIconShown
                    width: ListView.view.width
                    height: MainshellStyle.dp(56)
                    color: ListView.isCurrentItem ? MainshellStyle.backgroundPressed : MainshellStyle.background
                    Accessible.role: Accessible.ListItem
                    Accessible.name: title

                    MouseArea {
                        anchors.fill: parent
                        onClicked: (row.ListView.view as VideoStreamsList).rowTapped(row.index)
                    }

                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: MainshellStyle.dp(16)
                        anchors.rightMargin: MainshellStyle.dp(12)
                        spacing: MainshellStyle.dp(8)

                        Label {
                            objectName: "title"
                            Layout.fillWidth: true
                            text: row.title
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            color: MainshellStyle.text
                            font.pixelSize: MainshellStyle.dp(16)
                        }
                        RowIcon { objectName: "cameraIcon"; name: MainshellStyle.iconForStyle("webcamIconStyle"); shown: true }
                        RowIcon {
                            objectName: "micIcon"
                            name: MainshellStyle.iconForStyle(row.speaking ? "iconStyle speakingMicIconStyle" : "iconStyle micIconStyle")
                            shown: row.micIconShown
                            inLayout: row.micIconShown
                        }
                        RowIcon { objectName: "micOffIcon"; name: MainshellStyle.iconForStyle("micOffIconStyle"); shown: row.micOffIconShown; inLayout: row.micOffIconShown }
                        RowIcon { objectName: "listenOnlyIcon"; name: MainshellStyle.iconForStyle("listenOnlyIconStyle"); shown: row.listenOnlyIconShown; inLayout: row.listenOnlyIconShown }
                        RowIcon { objectName: "presentationIcon"; name: MainshellStyle.iconForStyle("presenterIconStyle"); shown: row.presentationIconShown }
                    }

                    Rectangle {
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        height: 1
                        color: MainshellStyle.line
                    }
                }
            }
        }
    }
}
