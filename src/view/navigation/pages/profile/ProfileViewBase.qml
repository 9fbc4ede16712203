import QtQuick
import Quorvia

ProfileView {
    objectName: "profilePage"

    Text {
        objectName: "placeholderText"
        anchors.centerIn: parent
        text: "profile"
        textFormat: Text.PlainText
    }
}
