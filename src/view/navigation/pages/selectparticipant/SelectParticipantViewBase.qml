import QtQuick
import Quorvia

SelectParticipantView {
    objectName: "selectparticipantPage"

    Text {
        objectName: "placeholderText"
        anchors.centerIn: parent
        text: "selectparticipant"
        textFormat: Text.PlainText
    }
}
