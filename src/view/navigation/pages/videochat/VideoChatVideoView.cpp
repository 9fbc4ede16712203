/*
 * Fits and centres a player's surface in its area, then stacks a loading image below it and a band
 * with a caption above it. These extra items are made on first use from components in a QML parts
 * file. They become children of the surface's area, not of the player, so close() has to remove
 * them itself. The surface must already have a parent item when setVideoPosition() is called,
 * otherwise the call does nothing.
 */
#include "view/navigation/pages/videochat/VideoChatVideoView.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace {
const QUrl kParts(QStringLiteral("qrc:/qt/qml/Quorvia/view/navigation/pages/videochat/VideoCaptionParts.qml"));

// Clears the pointer at once, although the item is deleted later from the event loop, so the
// destructor will not delete it a second time.
void removeFrom(QQuickItem* parent, QPointer<QQuickItem>& item) {
    if (item && item->parentItem() == parent) {
        item->setParentItem(nullptr);
        item->deleteLater();
        item = nullptr;
    }
}
}  // namespace

VideoChatVideoView::VideoChatVideoView(QQmlEngine* engine, QQuickItem* parent) : VideoView(engine, parent) {
    // Without an engine parts_ stays null, make() returns null and the picture plays without
    // caption or loading image.
    if (!engine) return;
    QQmlComponent c(engine, kParts);
    parts_ = c.create();
    if (parts_) parts_->setParent(this);
}

VideoChatVideoView::~VideoChatVideoView() {
    // parent() is the QObject owner, not the visual parent item. Items that close() did not remove
    // and that have no such owner would leak unless deleted here.
    for (QQuickItem* i : {caption_.data(), band_.data(), loading_.data()})
        if (i && !i->parent()) delete i;
}

QQuickItem* VideoChatVideoView::make(const char* part) {
    if (!parts_) return nullptr;
    auto* component = parts_->property(part).value<QQmlComponent*>();
    if (!component) return nullptr;
    auto* item = qobject_cast<QQuickItem*>(component->create());
    // Keeps the QML garbage collector from deleting an item that C++ still points to.
    if (item) QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    return item;
}

void VideoChatVideoView::setVideoPosition(const QString& text) {
    QQuickItem* surface = video();
    if (!surface || !surface->parentItem()) return;
    QQuickItem* area = surface->parentItem();
    // Detached so that adding it again below makes it the last child, drawn above the loading
    // image.
    surface->setParentItem(nullptr);
    resizeForPortrait();
    // Uses the width left by the resize: a surface 300 wide in an area 400 wide gets x = 50.
    surface->setX((area->width() - surface->width()) / 2);
    if (!loading_) loading_ = make("loading");
    if (loading_) {
        loading_->setParentItem(area);
        placeLoadingImage();
    }
    // Above the image, which shows through until the pictures cover it.
    surface->setParentItem(area);
    drawCaption(surface->x(), surface->y() + surface->height(), text);
}

void VideoChatVideoView::placeLoadingImage() {
    loading_->setX((screenWidth - loading_->width()) / 2);
    if (QQuickItem* s = video()) loading_->setY((s->height() - loading_->height()) / 2);
    loading_->setOpacity(0.5);
}

void VideoChatVideoView::drawCaption(double x, double bottom, const QString& text) {
    QQuickItem* surface = video();
    QQuickItem* area = surface ? surface->parentItem() : nullptr;
    if (!area) return;
    if (!caption_) caption_ = make("caption");
    if (!band_) band_ = make("band");
    if (!caption_ || !band_) return;
    caption_->setProperty("text", text);
    // A long name is cut at the picture's edge.
    caption_->setProperty("maximumWidth", surface->width());
    // Read after the text and maximum width are set, as both can change the measured height.
    const double textHeight = caption_->property("contentHeight").toDouble();
    const double fieldHeight = caption_->height();
    caption_->setX(x);
    // With the bottom at 300, a text height of 20 and a field height of 24, the caption starts at
    // 270 and the band runs from 252 to 300.
    caption_->setY(bottom - 1.5 * textHeight);
    band_->setX(surface->x());
    band_->setY(surface->y() + surface->height() - 2 * fieldHeight);
    band_->setWidth(surface->width());
    band_->setHeight(2 * fieldHeight);
    // The band goes in first, so the caption is drawn over it.
    band_->setParentItem(area);
    caption_->setParentItem(area);
}

void VideoChatVideoView::close() {
    // The area is found through the surface, so this has to happen before the base class closes
    // the player.
    if (QQuickItem* s = video(); s && s->parentItem()) {
        QQuickItem* area = s->parentItem();
        removeFrom(area, caption_);
        removeFrom(area, band_);
        removeFrom(area, loading_);
    }
    VideoView::close();
}
