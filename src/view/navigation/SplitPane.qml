import QtQuick
import QtQuick.Controls
import Quorvia

// One pane of a split page. Each request replaces the pane's view at once; the replaced view is
// destroyed, so only the shown page has a mediator.
PaneNavigator {
    id: pane
    clip: true

    StackView {
        id: paneStack
        objectName: "paneStack"
        anchors.fill: parent
    }

    onShowRequested: (url) => paneStack.replace(null, url, {}, StackView.Immediate)
}
