import QtQuick
import Quorvia

// The eleven statuses, one row each; the selected row is the local user's status.
StatusView {
    id: page
    objectName: "StatusPage"

    // Given at creation, so that the list holds its items before the page's mediator starts.
    moodList0.items: [
        { "signal": "NO_STATUS", "label": Texts.text("status.noStatus") },
        { "signal": "RAISE_HAND", "label": Texts.text("status.raiseHand") },
        { "signal": "AGREE", "label": Texts.text("status.agree") },
        { "signal": "DISAGREE", "label": Texts.text("status.disagree") },
        { "signal": "SPEAK_LOUDER", "label": Texts.text("status.speakLouder") },
        { "signal": "SPEAK_LOWER", "label": Texts.text("status.speakSofter") },
        { "signal": "SPEAK_FASTER", "label": Texts.text("status.speakFaster") },
        { "signal": "SPEAK_SLOWER", "label": Texts.text("status.speakSlower") },
        { "signal": "BE_RIGHT_BACK", "label": Texts.text("status.beRightBack") },
        { "signal": "LAUGHTER", "label": Texts.text("status.laughter") },
        { "signal": "SAD", "label": Texts.text("status.sad") }
    ]

    Rectangle { anchors.fill: parent; color: MainshellStyle.background }

    ListView {
        id: moodListView
        objectName: "moodList0"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: page.moodList0.items
        currentIndex: page.moodList0.selectedIndex
        delegate: Item {
            id: rowBox
            required property var modelData
            required property int index
            width: ListView.view.width
            height: renderer.implicitHeight
            StatusItemRenderer {
                id: renderer
                anchors.fill: parent
                moodItem: rowBox.modelData
                selected: rowBox.ListView.isCurrentItem
                pressed: tap.pressed
            }
            MouseArea {
                id: tap
                anchors.fill: parent
                // The list view stands right in the page.
                onClicked: (rowBox.ListView.view.parent as StatusView).moodList0.choose(rowBox.index)
            }
        }
    }
}
