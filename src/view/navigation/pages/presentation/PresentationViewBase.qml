import QtQuick
import Quorvia

PresentationView {
    id: page
    objectName: "presentationPage"

    content: contentArea
    viewportItem: viewportArea
    cursorLayer: cursorDots
    slide: slidePicture
    whiteboardCanvas: canvas

    Item {
        id: contentArea
        objectName: "content"
        anchors.fill: parent

        Item {
            id: viewportArea
            objectName: "viewport"
            clip: true

            SlidePicture {
                id: slidePicture
                objectName: "slide"
                Accessible.role: Accessible.Graphic
                Accessible.name: Texts.text("presentation.slide")
            }

            WhiteboardCanvas {
                id: canvas
                objectName: "whiteboardCanvas"
                width: viewportArea.width
                height: viewportArea.height
            }

            DrawingLayer {
                id: cursorDots
                objectName: "cursorLayer"
                anchors.fill: parent
            }
        }

        DragHandler {
            id: swipe
            objectName: "swipe"
            target: null
            xAxis.enabled: true
            yAxis.enabled: false
            onActiveChanged: if (!active) page.dragEnded(swipe.activeTranslation.x, swipe.activeTranslation.y, MainshellStyle.dp(48))
        }
    }
}
