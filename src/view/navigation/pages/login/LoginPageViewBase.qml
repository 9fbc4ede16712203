import QtQuick
import Quorvia

LoginPageView {
    objectName: "loginPage"

    Text {
        objectName: "placeholderText"
        anchors.centerIn: parent
        text: "login"
        textFormat: Text.PlainText
    }
}
