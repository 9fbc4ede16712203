import QtQuick
import Quorvia

ParticipantsView {
    objectName: "participantsPage"

    Text {
        objectName: "placeholderText"
        anchors.centerIn: parent
        text: "participants"
        textFormat: Text.PlainText
    }
}
