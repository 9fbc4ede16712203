#pragma once
// The player of one received live video stream: plays it on an RTMP link (video only, no
// buffer), decodes its pictures on a thread of their own and shows them on a video surface, a
// Qt Quick VideoOutput fed YUV frames through its sink. The surface is fitted into a box with
// the picture's nominal aspect ratio kept; where it is shown is for the subclass or owner to
// decide. A player serves one stream: close() ends it for good, and a stream that is unpublished
// closes its player.

#include <QPointer>
#include <QQuickItem>
#include <QSize>
#include <QString>
#include <memory>

#include "qv/rtmp/NetConnection.h"
#include "qv/signals/Signal.h"
#include "qv/video/PictureDecoder.h"

class QQmlEngine;
class QVideoFrame;
class QVideoSink;
namespace qv::video {
class VideoDecoder;
}

class VideoView : public QQuickItem {
    Q_OBJECT

public:
    // The engine makes the surfaces (VideoOutput items); the codecs are those the decoder
    // accepts.
    explicit VideoView(QQmlEngine* engine, QQuickItem* parent = nullptr,
                       std::vector<qv::video::CodecSpec> codecs = qv::video::webcamCodecs());
    ~VideoView() override;

    // Sizes are the nominal picture size (from the sender's camera profile) and the box the
    // picture is fitted into. Does not place the surface.
    void startStream(qv::rtmp::NetConnection* connection, const QString& userName, const QString& streamName,
                     const QString& userID, double videoWidth, double videoHeight, double boxHeight = 0,
                     double boxWidth = 0, double topBarHeight = 0, double bottomBarHeight = 0);
    void initializeScreenSizeValues(double boxHeight, double boxWidth, double topBarHeight, double bottomBarHeight,
                                    double videoWidth, double videoHeight);
    // Sizes the current surface by the fit into the box.
    void resizeForPortrait();
    // Puts a fresh (unsmoothed) surface on the window's top-level item, centred in the box below
    // the top bar, turned by the rotation; the surface an earlier call placed there goes.
    void rotateVideo(int degrees);
    // Stops the stream and takes the surface away from its parent; a second call does nothing.
    virtual void close();

    // The current video surface, none after close (once it had a parent).
    QQuickItem* video() const { return video_; }
    QVideoSink* videoSink() const;
    bool playing() const { return ns_ != nullptr; }
    QString streamName() const { return streamName_; }
    // The runtime's version text; on one that names "IOS" streams are played in their H.263
    // variant.
    void setRuntimeVersion(const QString& v) { runtimeVersion_ = v; }

    // Pictures shown so far and the size of the last one.
    int framesShown() const { return framesShown_; }
    QSize lastFrameSize() const { return lastFrameSize_; }

    // The largest rectangle of ratio videoWidth : videoHeight inside boxWidth x boxHeight, not
    // rounded; an empty size when the video has no usable size (a speaker stream announced
    // without one).
    static QSizeF fit(double boxWidth, double boxHeight, double videoWidth, double videoHeight);
    // The name played for a stream on a runtime.
    static QString playName(const QString& streamName, const QString& runtimeVersion);

    QString userID;
    QString userName;

signals:
    void frameShown();
    // The stream reported that its publisher stopped; the player has closed itself.
    void unpublished();

protected:
    QQuickItem* makeSurface(bool smooth);
    void attach(QQuickItem* surface);
    // The stream's metadata; the surface's size comes from the nominal size alone.
    virtual void onMetaData(const std::vector<qv::rtmp::Value>&) {}

    std::shared_ptr<qv::rtmp::NetStream> ns_;
    QPointer<QQuickItem> video_;
    QString streamName_;
    qv::rtmp::NetConnection* connection_ = nullptr;
    double originalVideoWidth = 0, originalVideoHeight = 0;
    double screenWidth = 0, screenHeight = 0;
    double topMenuBarHeight = 0, bottomMenuBarHeight = 0;

private:
    void onStatus(const qv::rtmp::Value& info);
    void showFrame(const QVideoFrame& frame);
    void unlisten();

    QPointer<QQmlEngine> engine_;
    std::vector<qv::video::CodecSpec> codecs_;
    std::unique_ptr<qv::video::VideoDecoder> decoder_;
    QPointer<QQuickItem> placed_;  // the surface rotateVideo put on the top-level item
    QString runtimeVersion_;
    qv::ListenerId statusId_ = 0, videoId_ = 0, dataId_ = 0;
    int framesShown_ = 0;
    QSize lastFrameSize_;
};
