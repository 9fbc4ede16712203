import QtQuick
import Quorvia

SplitParticipantsView {
    objectName: "SplitParticipantsPage"

    Text {
        objectName: "placeholderText"
        anchors.centerIn: parent
        text: "SplitParticipants"
        textFormat: Text.PlainText
    }
}
