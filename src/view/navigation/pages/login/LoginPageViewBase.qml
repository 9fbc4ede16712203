import QtQuick
import QtQuick.Layouts
import Quorvia

// The login page: blank while the join loads (the loading overlay covers it); after a failure,
// an image and the failure's message, and the try-again button for a failure of no known kind.
LoginPageView {
    id: view
    objectName: "loginPage"

    ColumnLayout {
        id: content
        objectName: "loginContent"
        anchors.centerIn: parent
        width: Math.min(parent.width - MainshellStyle.dp(48), MainshellStyle.dp(480))
        spacing: MainshellStyle.dp(24)
        visible: false

        PageMessage {
            id: message
            Layout.fillWidth: true
            icon: "ic_sentiment_dissatisfied_black_32dip"
            label.objectName: "messageText"
        }
        PageActionButton {
            objectName: "tryAgainButton"
            Layout.alignment: Qt.AlignHCenter
            part: view.tryAgainButton
            text: Texts.text("login.tryAgain")
        }
    }

    states: [
        State { name: "Base" },
        State {
            name: "NoRedirect"
            PropertyChanges { target: content; visible: true }
            PropertyChanges { target: message; text: Texts.text("login.noRedirect") }
        },
        State {
            name: "InvalidMeetingIdentifier"
            PropertyChanges { target: content; visible: true }
            PropertyChanges { target: message; text: Texts.text("login.invalidMeetingIdentifier") }
        },
        State {
            name: "ChecksumError"
            PropertyChanges { target: content; visible: true }
            PropertyChanges { target: message; text: Texts.text("login.checksumError") }
        },
        State {
            name: "InvalidPassword"
            PropertyChanges { target: content; visible: true }
            PropertyChanges { target: message; text: Texts.text("login.invalidPassword") }
        },
        State {
            name: "InvalidURL"
            PropertyChanges { target: content; visible: true }
            PropertyChanges { target: message; text: Texts.text("login.invalidURL") }
        },
        State {
            name: "GenericError"
            PropertyChanges { target: content; visible: true }
            PropertyChanges { target: message; text: Texts.text("login.genericError") }
        },
        State {
            name: "AuthTokenTimedOut"
            PropertyChanges { target: content; visible: true }
            PropertyChanges { target: message; text: Texts.text("login.authTokenTimedOut") }
        },
        State {
            name: "AuthTokenInvalid"
            PropertyChanges { target: content; visible: true }
            PropertyChanges { target: message; text: Texts.text("login.authTokenInvalid") }
        }
    ]
}
