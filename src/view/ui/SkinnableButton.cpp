/*
 * Keeps a button's state and draws it through an item made from a QML component. Setters and
 * pointer events change the fields, and the signals they emit let the skin and the layout follow.
 * The skin is built when the button is complete and again at each later change of component; it
 * takes the button's size and gives the button its implicit size. Pointer releases and direct
 * calls both end in click(), which decides whether clicked goes out.
 */
#include "view/ui/SkinnableButton.h"

#include <QQmlContext>
#include <QQmlEngine>

SkinnableButton::SkinnableButton(QQuickItem* parent) : ViewItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    // skinState() reads the enabled flag, so its changes go out under the same signal as press and
    // hover.
    connect(this, &QQuickItem::enabledChanged, this, &SkinnableButton::skinStateChanged);
}

void SkinnableButton::setSkin(QQmlComponent* c) {
    if (c == skin_) return;
    skin_ = c;
    // Before completion the component is only kept; componentComplete() then builds it once.
    if (isComponentComplete()) makeSkin();
}

void SkinnableButton::setLabel(const QString& l) {
    if (l == label_) return;
    label_ = l;
    emit labelChanged();
}

void SkinnableButton::setIcon(const QString& i) {
    if (i == icon_) return;
    icon_ = i;
    emit iconChanged();
}

void SkinnableButton::setShown(bool s) {
    if (s == shown_) return;
    shown_ = s;
    emit shownChanged();
}

void SkinnableButton::setIncludeInLayout(bool i) {
    if (i == includeInLayout_) return;
    includeInLayout_ = i;
    emit includeInLayoutChanged();
}

QString SkinnableButton::skinState() const {
    // The order ranks the states: a pressed button under the pointer is "down", and a disabled one
    // is "disabled" whatever else holds.
    if (!isEnabled()) return QStringLiteral("disabled");
    if (pressed_) return QStringLiteral("down");
    if (hovered_) return QStringLiteral("over");
    return QStringLiteral("up");
}

void SkinnableButton::click() {
    // A hidden button keeps its place but takes no clicks.
    if (isEnabled() && shown_) emit clicked();
}

void SkinnableButton::componentComplete() {
    ViewItem::componentComplete();
    makeSkin();
}

void SkinnableButton::makeSkin() {
    // Deferred, since the change may come from a handler of the old skin that is still running.
    if (skinItem_) skinItem_->deleteLater();
    skinItem_ = nullptr;
    if (skin_) {
        QQmlContext* ctx = skin_->creationContext() ? skin_->creationContext() : qmlContext(this);
        QObject* made = skin_->beginCreate(ctx);
        auto* item = qobject_cast<QQuickItem*>(made);
        if (!item) {
            delete made;
        } else {
            // Set before completeCreate(), so that the skin's bindings find their button when they
            // are first evaluated.
            item->setProperty("hostComponent", QVariant::fromValue(static_cast<QQuickItem*>(this)));
            item->setParentItem(this);
            // The parent item only places the skin; this QObject parent owns it.
            item->setParent(this);
            skin_->completeCreate();
            item->setZ(-1);  // under anything declared inside the button
            item->setSize(size());
            auto fit = [this] {
                // An old skin awaiting deletion can still signal; the current one is measured, if
                // there is one.
                if (skinItem_) setImplicitSize(skinItem_->implicitWidth(), skinItem_->implicitHeight());
            };
            connect(item, &QQuickItem::implicitWidthChanged, this, fit);
            connect(item, &QQuickItem::implicitHeightChanged, this, fit);
            skinItem_ = item;
            fit();
        }
    }
    emit skinChanged();
}

void SkinnableButton::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    ViewItem::geometryChange(newGeometry, oldGeometry);
    if (skinItem_) skinItem_->setSize(newGeometry.size());
}

void SkinnableButton::mousePressEvent(QMouseEvent* e) {
    if (!isEnabled()) {
        e->ignore();
        return;
    }
    setPressed(true);
    e->accept();
}

void SkinnableButton::mouseReleaseEvent(QMouseEvent* e) {
    // Read before it is cleared. A lost grab has already cleared it, so no click follows.
    const bool wasPressed = pressed_;
    setPressed(false);
    e->accept();
    if (wasPressed && contains(e->position())) click();
}

void SkinnableButton::mouseUngrabEvent() { setPressed(false); }

void SkinnableButton::hoverEnterEvent(QHoverEvent*) { setHovered(true); }

void SkinnableButton::hoverLeaveEvent(QHoverEvent*) { setHovered(false); }

void SkinnableButton::setPressed(bool p) {
    if (p == pressed_) return;
    pressed_ = p;
    emit skinStateChanged();
}

void SkinnableButton::setHovered(bool h) {
    if (h == hovered_) return;
    hovered_ = h;
    emit skinStateChanged();
}
