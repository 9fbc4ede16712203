/*
 * Plays a live stream: video messages from the RTMP stream go to the decoder, and its frames come
 * back through showFrame to the sink of the current surface. startStream builds that chain and
 * close takes it down. rotateVideo can swap the surface in between without touching the stream,
 * because the sink is looked up anew for each frame.
 */
#include "view/navigation/pages/common/VideoView.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>
#include <cmath>

#include "qv/video/VideoDecoder.h"
#include "view/navigation/pages/common/SoftwarePicture.h"

namespace {

const char* const kSurfaceQml =
    "import QtQuick\nimport QtMultimedia\n"
    "VideoOutput { fillMode: VideoOutput.PreserveAspectFit }\n";

}  // namespace

VideoView::VideoView(QQmlEngine* engine, QQuickItem* parent, std::vector<qv::video::CodecSpec> codecs)
    : QQuickItem(parent), engine_(engine), codecs_(std::move(codecs)) {
    // Made ahead of any stream so that an owner can place it early; startStream turns smoothing
    // on.
    video_ = makeSurface(false);
}

VideoView::~VideoView() {
    // The listeners capture this object, so they go before the stream is closed and cannot call
    // into a half-destroyed player.
    unlisten();
    if (ns_) ns_->close();
    // A surface still placed somewhere belongs to us while it has no other owner.
    if (video_ && !video_->parent()) delete video_.data();
}

QQuickItem* VideoView::makeSurface(bool smooth) {
    // No engine, or QML that fails to load, gives null, so users of the surface test for it.
    if (!engine_) return nullptr;
    QQmlComponent component(engine_);
    component.setData(kSurfaceQml, QUrl(QStringLiteral("qrc:/qv/VideoSurface.qml")));
    auto* item = qobject_cast<QQuickItem*>(component.create());
    if (!item) return nullptr;
    // Keeps the QML engine's garbage collector from deleting an item that C++ still manages.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setObjectName(QStringLiteral("videoSurface"));
    item->setSmooth(smooth);
    // A child of the surface, so it is deleted with it; the size is copied by hand because a child
    // item does not follow its parent's.
    auto* picture = new SoftwarePicture(item->property("videoSink").value<QVideoSink*>(), item);
    picture->setSmooth(smooth);
    const auto follow = [item, picture] { picture->setSize(item->size()); };
    QObject::connect(item, &QQuickItem::widthChanged, picture, follow);
    QObject::connect(item, &QQuickItem::heightChanged, picture, follow);
    return item;
}

QVideoSink* VideoView::videoSink() const {
    return video_ ? video_->property("videoSink").value<QVideoSink*>() : nullptr;
}

void VideoView::initializeScreenSizeValues(double boxHeight, double boxWidth, double topBarHeight,
                                           double bottomBarHeight, double videoWidth, double videoHeight) {
    screenHeight = boxHeight;
    screenWidth = boxWidth;
    topMenuBarHeight = topBarHeight;
    bottomMenuBarHeight = bottomBarHeight;
    originalVideoWidth = videoWidth;
    originalVideoHeight = videoHeight;
}

QString VideoView::playName(const QString& streamName, const QString& runtimeVersion) {
    // With "IOS" in the version, "cam1" is played as "h263/cam1"; otherwise the name stays
    // unchanged. The match is case-sensitive.
    return runtimeVersion.contains(QStringLiteral("IOS")) ? QStringLiteral("h263/") + streamName : streamName;
}

void VideoView::startStream(qv::rtmp::NetConnection* connection, const QString& name, const QString& stream,
                            const QString& id, double videoWidth, double videoHeight, double boxHeight, double boxWidth,
                            double topBarHeight, double bottomBarHeight) {
    initializeScreenSizeValues(boxHeight, boxWidth, topBarHeight, bottomBarHeight, videoWidth, videoHeight);
    userName = name;
    userID = id;
    streamName_ = stream;
    connection_ = connection;
    // The names and sizes above are stored in any case. Without a connection, or while a stream is
    // already playing, nothing more is started.
    if (!connection || ns_) return;

    decoder_ = std::make_unique<qv::video::VideoDecoder>(codecs_);
    connect(decoder_.get(), &qv::video::VideoDecoder::frameDecoded, this, &VideoView::showFrame);
    ns_ = connection->createStream();
    statusId_ = ns_->status.add([this](const qv::rtmp::Value& v) { onStatus(v); });
    videoId_ = ns_->video.add([this](std::uint32_t, const QByteArray& body) {
        if (decoder_) decoder_->push(body);
    });
    dataId_ = ns_->data.add([this](const QString& name, const std::vector<qv::rtmp::Value>& args) {
        if (name == QLatin1String("onMetaData")) onMetaData(args);
    });
    ns_->setBufferTime(0);
    ns_->receiveVideo(true);
    ns_->receiveAudio(false);
    if (video_) {
        video_->setSmooth(true);
        attach(video_);
    }
    // Comes last, so the listeners are in place before the stream begins to deliver.
    ns_->play(playName(stream, runtimeVersion_));
}

void VideoView::attach(QQuickItem* surface) {
    // Pictures go to whichever surface is current; attaching is choosing it.
    video_ = surface;
}

void VideoView::showFrame(const QVideoFrame& frame) {
    // Frames come from a decoder with its own thread, so one may still arrive after close; it is
    // dropped and not counted.
    if (!ns_) return;
    if (QVideoSink* sink = videoSink()) sink->setVideoFrame(frame);
    ++framesShown_;
    lastFrameSize_ = frame.size();
    emit frameShown();
}

QSizeF VideoView::fit(double W, double H, double w0, double h0) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // sizes.
    if (!(w0 > 0) || !(h0 > 0) || !std::isfinite(w0) || !std::isfinite(h0)) return {};
    double width, height;
    // An upright box is filled by width first: 640x480 in 400x800 gives 400x300. If that is too
    // tall, height decides: 480x960 in 300x400 would be 300x600 and becomes 200x400.
    if (W < H) {
        width = W;
        height = width / w0 * h0;
        if (H < height) {
            height = H;
            width = w0 * height / h0;
        }
    } else {
        height = H;
        width = w0 * height / h0;
        // 1920x1080 in 800x600 would be about 1067 wide, so the width is held at 800 and the
        // height becomes 450.
        if (W < width) {
            width = W;
            height = width / w0 * h0;
        }
    }
    return {width, height};
}

void VideoView::resizeForPortrait() {
    if (!video_) return;
    const QSizeF s = fit(screenWidth, screenHeight, originalVideoWidth, originalVideoHeight);
    // A box of zero size also gives an empty fit, so the nominal size is tested separately to tell
    // the two cases apart.
    if (s.isEmpty() && !(originalVideoWidth > 0 && originalVideoHeight > 0)) {
        // No nominal size: the surface takes the whole box and keeps the pictures' own ratio.
        video_->setSize(QSizeF(screenWidth, screenHeight));
        return;
    }
    video_->setSize(s);
}

void VideoView::rotateVideo(int degrees) {
    QQuickWindow* win = window();
    // The player itself may not be in a window although its surface is.
    if (!win && video_) win = video_->window();
    if (!win) return;
    QQuickItem* top = win->contentItem();
    if (placed_ && placed_->parentItem() == top) {
        placed_->setParentItem(nullptr);
        placed_->deleteLater();
    }
    QQuickItem* old = video_;
    QQuickItem* surface = makeSurface(false);
    if (!surface) return;
    // The surface placed by an earlier call is already due for deletion above, and one that still
    // has a parent item is left where it is. Only an unplaced one is dropped here.
    if (old && old != placed_.data() && !old->parentItem()) old->deleteLater();
    attach(surface);
    // The size must be set before the position, which centres by it. In a 400x800 box with a top
    // bar of 50, a 400x300 surface lands at x 0, y 300.
    resizeForPortrait();
    surface->setX(screenWidth / 2 - surface->width() / 2);
    surface->setY(screenHeight / 2 - surface->height() / 2 + topMenuBarHeight);
    surface->setRotation(degrees);
    surface->setZ(1000);
    surface->setParentItem(top);
    // The visual parent does not own the item; this object parent does, and the destructor then
    // leaves the surface to it.
    surface->setParent(top);
    placed_ = surface;
}

void VideoView::onStatus(const qv::rtmp::Value& info) {
    if (info.member(QStringLiteral("code")).toString() == QLatin1String("NetStream.Play.UnpublishNotify")) {
        // Closes before telling the listeners, so they find playing() already false.
        close();
        emit unpublished();
    }
}

void VideoView::unlisten() {
    if (!ns_) return;
    ns_->status.remove(statusId_);
    ns_->video.remove(videoId_);
    ns_->data.remove(dataId_);
}

void VideoView::close() {
    // A surface without a parent item stays current and is left for the destructor. A placed one
    // is forgotten first and deleted later, from the event loop.
    if (video_ && video_->parentItem()) {
        QQuickItem* surface = video_;
        video_ = nullptr;
        surface->setParentItem(nullptr);
        surface->deleteLater();
    }
    if (ns_) {
        unlisten();
        ns_->close();
        // The stream may be reporting to us right now (an unpublish): it goes once that is done.
        QTimer::singleShot(0, [keep = std::move(ns_)] {});
        ns_.reset();
    }
    // The video listener is gone by now, so nothing pushes to the decoder any more.
    decoder_.reset();
}
