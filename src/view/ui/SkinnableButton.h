#pragma once
// A button drawn by its skin: a QML component made once per button with the button as its
// `hostComponent`, filling the button and following its `skinState` ("disabled", "down",
// "over", "up"). The label and the icon are optional; the skin shows them if it has parts for
// them.

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQmlComponent>

#include "core/view/ViewItem.h"

class SkinnableButton : public ViewItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base of buttons")
    Q_PROPERTY(QQmlComponent* skin READ skin WRITE setSkin NOTIFY skinChanged)
    Q_PROPERTY(QQuickItem* skinItem READ skinItem NOTIFY skinChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    // The name of an embedded icon.
    Q_PROPERTY(QString icon READ icon WRITE setIcon NOTIFY iconChanged)
    Q_PROPERTY(bool pressed READ pressed NOTIFY skinStateChanged)
    Q_PROPERTY(bool hovered READ hovered NOTIFY skinStateChanged)
    Q_PROPERTY(QString skinState READ skinState NOTIFY skinStateChanged)
    // Shown, or hidden in its place; out of the layout, or in it. The layout binds its item's
    // visibility to includeInLayout and its opacity to shown.
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(bool includeInLayout READ includeInLayout WRITE setIncludeInLayout NOTIFY includeInLayoutChanged)

public:
    explicit SkinnableButton(QQuickItem* parent = nullptr);

    QQmlComponent* skin() const { return skin_; }
    void setSkin(QQmlComponent* c);
    QQuickItem* skinItem() const { return skinItem_; }
    QString label() const { return label_; }
    void setLabel(const QString& l);
    QString icon() const { return icon_; }
    void setIcon(const QString& i);
    bool pressed() const { return pressed_; }
    bool hovered() const { return hovered_; }
    QString skinState() const;
    bool shown() const { return shown_; }
    void setShown(bool s);
    bool includeInLayout() const { return includeInLayout_; }
    void setIncludeInLayout(bool i);

    // A click as the pointer would make it (keyboard activation, tests).
    Q_INVOKABLE void click();

signals:
    void clicked();
    void skinChanged();
    void labelChanged();
    void iconChanged();
    void skinStateChanged();
    void shownChanged();
    void includeInLayoutChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* e) override;
    void hoverLeaveEvent(QHoverEvent* e) override;

private:
    void makeSkin();
    void setPressed(bool p);
    void setHovered(bool h);

    QPointer<QQmlComponent> skin_;
    QPointer<QQuickItem> skinItem_;
    QString label_;
    QString icon_;
    bool pressed_ = false;
    bool hovered_ = false;
    bool shown_ = true;
    bool includeInLayout_ = true;
};
