import QtQuick
import QtQuick.Controls
import Quorvia

ApplicationWindow {
    id: root
    objectName: "mainWindow"
    width: 360
    height: 640
    visible: true
    title: "Quorvia"

    Item {
        id: mainshell
        objectName: "mainshell"
        anchors.fill: parent

        PagesNavigatorView {
            id: navigator
            objectName: "pagesNavigatorView"
            anchors.fill: parent

            StackView {
                id: stack
                objectName: "pageStack"
                anchors.fill: parent
                onDepthChanged: navigator.setStackDepth(depth)
            }

            onPushRequested: (url, pageName, transition) => stack.push(url, {}, StackView.Immediate)
            onPopRequested: transition => stack.pop(StackView.Immediate)
            onResetRequested: (url, pageName, transition) => stack.replace(null, url, {}, StackView.Immediate)
        }
    }
}
