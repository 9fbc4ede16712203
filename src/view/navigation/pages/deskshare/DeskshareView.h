/*
 * Joins the page's layout, which supplies the area and the pointer component, to the mediator,
 * which starts and stops the stream. Starting a stream closes the player before it, builds a new
 * one over the area and hands it the pointer component. Area, component and runtime version are
 * read at that moment, so they have to be set beforehand to count for that player.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQmlComponent>

#include "core/view/NoTabView.h"
#include "view/navigation/pages/deskshare/DeskshareVideoView.h"
#include "view/navigation/pages/deskshare/IDeskshareView.h"

// The desk-share page: its layout gives the area the picture is fitted into and the pointer's
// look; the view holds at most one player.
class DeskshareView : public NoTabView, public IDeskshareView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* area READ area WRITE setArea NOTIFY partsChanged)
    Q_PROPERTY(QQmlComponent* pointer READ pointerComponent WRITE setPointerComponent NOTIFY partsChanged)
    Q_PROPERTY(ViewPart* groupPart READ groupPart CONSTANT)
    Q_PROPERTY(ViewLabel* messagePart READ messagePart CONSTANT)

public:
    explicit DeskshareView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    ~DeskshareView() override;

    QQuickItem* area() const { return area_; }
    // Emits even for an unchanged item; a running player keeps the box it was started with.
    void setArea(QQuickItem* a) { area_ = a, emit partsChanged(); }
    QQmlComponent* pointerComponent() const { return pointer_; }
    void setPointerComponent(QQmlComponent* c) { pointer_ = c, emit partsChanged(); }
    ViewPart* groupPart() { return &group_; }
    ViewLabel* messagePart() { return &message_; }

    ViewPart& deskshareGroup() override { return group_; }
    void stopStream() override;
    void startStream(qv::rtmp::NetConnection* connection, const QString& userName, const QString& streamName,
                     const QString& userId, double streamWidth, double streamHeight) override;
    ViewLabel& noDeskshareMessage() override { return message_; }
    void changeMouseLocation(double x, double y) override;
    void rotationHandler(const QString& orientation) override;
    // Only stored here; startStream passes it to the new player before playing.
    void setRuntimeVersion(const QString& v) override { runtimeVersion_ = v; }

    DeskshareVideoView* player() const { return player_; }

signals:
    void partsChanged();

private:
    QPointer<QQuickItem> area_;
    QPointer<QQmlComponent> pointer_;
    // Becomes null by itself if the player is destroyed elsewhere, for instance along with its
    // parent item.
    QPointer<DeskshareVideoView> player_;
    ViewPart group_;
    ViewLabel message_;
    QString runtimeVersion_;
};
