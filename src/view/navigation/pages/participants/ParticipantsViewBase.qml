import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvia

// The participants page: the waiting guests (moderators only) above the participants. Rows draw
// from their model's roles; which part shows is decided below the layout.
ParticipantsView {
    id: view
    objectName: "participantsPage"

    // One image of a row: `inLayout` keeps its place, `shown` draws it.
    component RowIcon: IconImage {
        property bool shown
        property bool inLayout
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

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Label {
            id: guestsLabel
            objectName: "guestsLabel"
            Layout.fillWidth: true
            leftPadding: MainshellStyle.dp(16)
            topPadding: MainshellStyle.dp(8)
            bottomPadding: MainshellStyle.dp(4)
            text: Texts.text("participants.guests.title")
            textFormat: Text.PlainText
            color: MainshellStyle.accent
            font.pixelSize: MainshellStyle.dp(14)
            font.bold: true
            visible: view.guestsListPart.includeInLayout
            opacity: view.guestsListPart.visible ? 1 : 0
        }

        GuestsList {
            id: guestslist
            objectName: "guestslist"
            Layout.fillWidth: true
            // At most three rows; more scroll.
            Layout.preferredHeight: Math.min(contentHeight, MainshellStyle.dp(56) * 3)
            clip: true
            interactive: contentHeight > height
            model: view.guests
            visible: view.guestsListPart.includeInLayout
            opacity: view.guestsListPart.visible ? 1 : 0
            enabled: view.guestsListPart.visible
            onGuestResponse: (guestID, allow) => view.respondGuest(guestID, allow)

            delegate: Item {
                id: guestRow
                objectName: "guestRow"
                required property int index
                required property string name
                required property string guestID
                width: ListView.view.width
                height: MainshellStyle.dp(56)
                Accessible.role: Accessible.ListItem
                Accessible.name: name

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: MainshellStyle.dp(16)
                    anchors.rightMargin: MainshellStyle.dp(8)
                    spacing: MainshellStyle.dp(8)

                    Label {
                        objectName: "labelDisplay"
                        Layout.fillWidth: true
                        text: guestRow.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: MainshellStyle.text
                        font.pixelSize: MainshellStyle.dp(16)
                    }
                    PartButton {
                        objectName: "allowButton"
                        Layout.preferredWidth: MainshellStyle.dp(48)
                        Layout.preferredHeight: MainshellStyle.dp(48)
                        skin: GuestResponseBtnSkin {}
                        icon: MainshellStyle.icon("ic_thumb_up_black_32dip")
                        Accessible.name: Texts.text("participants.guests.allow") + " " + guestRow.name
                        onClicked: (guestRow.ListView.view as GuestsList).guestResponse(guestRow.guestID, true)
                    }
                    PartButton {
                        objectName: "denyButton"
                        Layout.preferredWidth: MainshellStyle.dp(48)
                        Layout.preferredHeight: MainshellStyle.dp(48)
                        skin: GuestResponseBtnSkin {}
                        icon: MainshellStyle.icon("ic_close_black_32dip")
                        Accessible.name: Texts.text("participants.guests.deny") + " " + guestRow.name
                        onClicked: (guestRow.ListView.view as GuestsList).guestResponse(guestRow.guestID, false)
                    }
                }
                Rectangle {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: 1
                    color: MainshellStyle.line
                }
            }
        }

        RowLayout {
            id: allguests
            objectName: "allguests"
            Layout.fillWidth: true
            Layout.margins: MainshellStyle.dp(8)
            spacing: MainshellStyle.dp(8)
            visible: view.allGuestsPart.includeInLayout
            opacity: view.allGuestsPart.visible ? 1 : 0
            enabled: view.allGuestsPart.visible

            PartButton {
                id: allowAllButton0
                objectName: "allowAllButton0"
                Layout.fillWidth: true
                Layout.preferredHeight: MainshellStyle.dp(48)
                skin: UserSettingsParticipantBtnSkin {}
                part: view.allowAllButtonPart
                layoutLabel: Texts.text("participants.guests.allowAll")
                visible: includeInLayout
                opacity: shown ? 1 : 0
                enabled: shown
                Accessible.name: label
            }
            PartButton {
                id: denyAllButton0
                objectName: "denyAllButton0"
                Layout.fillWidth: true
                Layout.preferredHeight: MainshellStyle.dp(48)
                skin: UserSettingsParticipantBtnSkin {}
                part: view.denyAllButtonPart
                layoutLabel: Texts.text("participants.guests.denyAll")
                visible: includeInLayout
                opacity: shown ? 1 : 0
                enabled: shown
                Accessible.name: label
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: MainshellStyle.outline
            visible: allguests.visible
        }

        ParticipantsList {
            id: participantslist
            objectName: "participantslist"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: view.participants
            currentIndex: view.selectedIndex
            // Rows are of one height, so a long list scrolls without measuring every row.
            cacheBuffer: MainshellStyle.dp(56) * 4
            reuseItems: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            onRowTapped: index => view.select(index)

            delegate: Rectangle {
                id: row
                objectName: "participantRow"
                required property int index
                required property string label
                required property string subLabel
                required property string micIconStyle
                required property bool subLabelDisplayShown
                required property bool subLabelDisplayInLayout
                required property bool presentationIconShown
                required property bool presentationIconInLayout
                required property bool profileIconShown
                required property bool profileIconInLayout
                required property bool handIconShown
                required property bool handIconInLayout
                required property bool agreeIconShown
                required property bool agreeIconInLayout
                required property bool disagreeIconShown
                required property bool disagreeIconInLayout
                required property bool speakLouderIconShown
                required property bool speakLouderIconInLayout
                required property bool speakSofterIconShown
                required property bool speakSofterIconInLayout
                required property bool speakFasterIconShown
                required property bool speakFasterIconInLayout
                required property bool speakSlowerIconShown
                required property bool speakSlowerIconInLayout
                required property bool beRightBackIconShown
                required property bool beRightBackIconInLayout
                required property bool laughterIconShown
                required property bool laughterIconInLayout
                required property bool sadIconShown
                required property bool sadIconInLayout
                required property bool cameraIconShown
                required property bool cameraIconInLayout
                required property bool micIconShown
                required property bool micIconInLayout
                required property bool micOffIconShown
                required property bool micOffIconInLayout
                required property bool listenOnlyIconShown
                required property bool listenOnlyIconInLayout
                required property bool lockIconShown
                required property bool lockIconInLayout

                width: ListView.view.width
                height: MainshellStyle.dp(56)
                color: ListView.isCurrentItem ? MainshellStyle.backgroundPressed : MainshellStyle.background
                Accessible.role: Accessible.ListItem
                Accessible.name: subLabel === "" ? label : label + ", " + subLabel

                MouseArea {
                    anchors.fill: parent
                    onClicked: (row.ListView.view as ParticipantsList).rowTapped(row.index)
                }

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: MainshellStyle.dp(16)
                    anchors.rightMargin: MainshellStyle.dp(12)
                    spacing: MainshellStyle.dp(8)

                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        spacing: 0
                        Label {
                            objectName: "labelDisplay"
                            Layout.fillWidth: true
                            text: row.label
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            color: MainshellStyle.text
                            font.pixelSize: MainshellStyle.dp(16)
                        }
                        Label {
                            objectName: "subLabelDisplay"
                            Layout.fillWidth: true
                            text: row.subLabel
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            color: MainshellStyle.accent
                            font.pixelSize: MainshellStyle.dp(12)
                            visible: row.subLabelDisplayInLayout
                            opacity: row.subLabelDisplayShown ? 1 : 0
                        }
                    }

                    // The role or status slot.
                    RowIcon { objectName: "presentationIcon"; name: MainshellStyle.iconForStyle("presenterIconStyle"); shown: row.presentationIconShown; inLayout: row.presentationIconInLayout }
                    RowIcon { objectName: "profileIcon"; name: MainshellStyle.iconForStyle("moderatorIconStyle"); shown: row.profileIconShown; inLayout: row.profileIconInLayout }
                    RowIcon { objectName: "handIcon"; name: MainshellStyle.iconForStyle("raiseHandIconStyle"); shown: row.handIconShown; inLayout: row.handIconInLayout }
                    RowIcon { objectName: "agreeIcon"; name: MainshellStyle.iconForStyle("agreeIconStyle"); shown: row.agreeIconShown; inLayout: row.agreeIconInLayout }
                    RowIcon { objectName: "disagreeIcon"; name: MainshellStyle.iconForStyle("disagreeIconStyle"); shown: row.disagreeIconShown; inLayout: row.disagreeIconInLayout }
                    RowIcon { objectName: "speakLouderIcon"; name: MainshellStyle.iconForStyle("speakLouderIconStyle"); shown: row.speakLouderIconShown; inLayout: row.speakLouderIconInLayout }
                    RowIcon { objectName: "speakSofterIcon"; name: MainshellStyle.iconForStyle("speakLowerIconStyle"); shown: row.speakSofterIconShown; inLayout: row.speakSofterIconInLayout }
                    RowIcon { objectName: "speakFasterIcon"; name: MainshellStyle.iconForStyle("speakFasterIconStyle"); shown: row.speakFasterIconShown; inLayout: row.speakFasterIconInLayout }
                    RowIcon { objectName: "speakSlowerIcon"; name: MainshellStyle.iconForStyle("speakSlowerIconStyle"); shown: row.speakSlowerIconShown; inLayout: row.speakSlowerIconInLayout }
                    RowIcon { objectName: "beRightBackIcon"; name: MainshellStyle.iconForStyle("beRightBackIconStyle"); shown: row.beRightBackIconShown; inLayout: row.beRightBackIconInLayout }
                    RowIcon { objectName: "laughterIcon"; name: MainshellStyle.iconForStyle("laughterIconStyle"); shown: row.laughterIconShown; inLayout: row.laughterIconInLayout }
                    RowIcon { objectName: "sadIcon"; name: MainshellStyle.iconForStyle("sadIconStyle"); shown: row.sadIconShown; inLayout: row.sadIconInLayout }

                    RowIcon { objectName: "cameraIcon"; name: MainshellStyle.iconForStyle("webcamIconStyle"); shown: row.cameraIconShown; inLayout: row.cameraIconInLayout }

                    // The audio slot.
                    RowIcon { objectName: "micIcon"; name: MainshellStyle.iconForStyle(row.micIconStyle); shown: row.micIconShown; inLayout: row.micIconInLayout }
                    RowIcon { objectName: "micOffIcon"; name: MainshellStyle.iconForStyle("micOffIconStyle"); shown: row.micOffIconShown; inLayout: row.micOffIconInLayout }
                    RowIcon { objectName: "listenOnlyIcon"; name: MainshellStyle.iconForStyle("listenOnlyIconStyle"); shown: row.listenOnlyIconShown; inLayout: row.listenOnlyIconInLayout }

                    RowIcon { objectName: "lockIcon"; name: MainshellStyle.iconForStyle("lockIconStyle"); shown: row.lockIconShown; inLayout: row.lockIconInLayout }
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
