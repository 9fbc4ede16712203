#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QString>

#include "qv/rtmp/NetConnection.h"

// The desk-share player: the shared picture fitted into the page's area, and the presenter's
// pointer over it. Both are drawn on the window's top-level item, above every page and bar.
//
// PLACEHOLDER: the picture is not played yet. Until this class is built on the video player,
// it makes an empty surface at the place and size the fitted picture would take, so that the
// pointer lands where it belongs.
class DeskshareVideoView : public QQuickItem {
    Q_OBJECT

public:
    // Above everything else on the top-level item.
    static constexpr double kOnTop = 1e6;

    explicit DeskshareVideoView(QQuickItem* parent = nullptr);
    ~DeskshareVideoView() override;

    void startStream(qv::rtmp::NetConnection* connection, const QString& userName, const QString& streamName,
                     const QString& userID, double videoWidth, double videoHeight, double boxHeight = 0,
                     double boxWidth = 0, double topBarHeight = 0, double bottomBarHeight = 0);
    // Makes the pointer from the page's pointer component and puts it on the top-level item.
    void addMouseToStage(QQmlComponent* pointerComponent);
    // Places the pointer for a location in pixels of the stream; ignored while there is none.
    void moveMouse(double x, double y);
    // Puts a fresh surface on the top-level item for the rotation, the pointer back above it.
    void rotateVideo(int degrees);
    // Takes picture and pointer off the screen; a second call does nothing.
    void close();

    QQuickItem* video() const { return video_; }
    QQuickItem* pointer() const { return pointer_; }
    QString streamName() const { return streamName_; }

private:
    void placeSurface(int degrees);

    QPointer<QQuickItem> video_;
    QPointer<QQuickItem> pointer_;
    QString streamName_;
    qv::rtmp::NetConnection* connection_ = nullptr;
    double originalVideoWidth = 0, originalVideoHeight = 0;
    double screenWidth = 0, screenHeight = 0;
    double topMenuBarHeight = 0, bottomMenuBarHeight = 0;
};
