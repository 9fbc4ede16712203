/*
 * Joins the video chat layout, which supplies the items, to the mediator, which decides what plays
 * and how large it is. Bar heights and the runtime version are only remembered until the next
 * startStream(). A tap enters through select(), updates the selection and then goes out as a
 * signal, while a selection set from C++ sends no tap. Size setters quietly do nothing while the
 * layout has not supplied the item concerned.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>

#include "core/view/NoTabView.h"
#include "core/view/ViewPartTypes.h"
#include "view/navigation/pages/videochat/IVideoChatView.h"
#include "view/navigation/pages/videochat/VideoChatVideoView.h"
#include "view/navigation/pages/videochat/VideoStreamsModel.h"

// The video chat page's view: at most one captioned player, whose surface it puts into the
// layout's video area, and the stream list. The layout names its parts through the item
// properties and forwards a tap on a row with select().
class VideoChatView : public NoTabView, public IVideoChatView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* streams READ streams CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(ViewPart* noVideoMessagePart READ noVideoMessagePart CONSTANT)
    Q_PROPERTY(ViewPart* streamListScrollerPart READ streamListScrollerPart CONSTANT)
    Q_PROPERTY(QQuickItem* videoGroupItem MEMBER videoGroup_)
    Q_PROPERTY(QQuickItem* videoStreamItem MEMBER videoStream_)
    Q_PROPERTY(QQuickItem* scrollerItem READ scrollerItem WRITE setScrollerItem)
    Q_PROPERTY(QString youText MEMBER youText_)

public:
    explicit VideoChatView(QQuickItem* parent = nullptr);
    ~VideoChatView() override;
    // Ends playback as soon as the page is dismissed, without waiting for the item's destruction.
    // Calling it twice is harmless, as stopStream() returns when there is no player.
    void dispose() override { stopStream(); }

    void stopStream() override;
    void startStream(qv::rtmp::NetConnection* connection, const QString& userName, const QString& streamName,
                     const QString& userID, double videoWidth, double videoHeight, double boxHeight,
                     double boxWidth) override;
    // A running player keeps the heights it was started with; new values reach the next one.
    void setBarHeights(double topBar, double bottomMenu) override {
        topBar_ = topBar;
        bottomMenu_ = bottomMenu;
    }
    void setRuntimeVersion(const QString& v) override { runtimeVersion_ = v; }
    ViewPart& noVideoMessage() override { return noVideoMessage_; }
    void setVideoGroupHeight(double h) override {
        if (videoGroup_) videoGroup_->setHeight(h);
    }
    ViewPart& streamListScroller() override { return streamListScroller_; }
    // Without an area this returns a default QSizeF, whose width and height are -1, not 0. Callers
    // should check for that before dividing or fitting.
    QSizeF streamListScrollerSize() const override { return scroller_ ? scroller_->size() : QSizeF(); }
    StreamAreaChangedSignal& areaChangedSignal() override { return areaChanged_; }
    void setVideoAreaSize(double w, double h) override {
        if (videoStream_) videoStream_->setSize(QSizeF(w, h));
    }
    // Tells "no surface" apart from a surface of size zero, so callers have to test the optional
    // first.
    std::optional<QSizeF> video() const override {
        if (!webcam_ || !webcam_->videoViewVideo()) return std::nullopt;
        return webcam_->videoViewVideo()->size();
    }
    // The text marking the local user's row is passed along with the rows, so the layout has to
    // set youText before the rows are drawn.
    void setStreamRows(const std::vector<UserStreamName>& rows) override { streams_.setRows(rows, youText_); }
    int selectedIndex() const override { return selectedIndex_; }
    void setSelectedIndex(int index) override {
        // Setting the same row again emits nothing, which keeps bindings from running needlessly.
        if (index == selectedIndex_) return;
        selectedIndex_ = index;
        emit selectedIndexChanged();
    }
    StreamTapSignal& streamTapSignal() override { return tap_; }

    // The selection changes before the signal goes out, so a listener reading selectedIndex() sees
    // the new row. A tap on the row already selected is still dispatched.
    Q_INVOKABLE void select(int index) {
        setSelectedIndex(index);
        tap_.dispatch(index);
    }
    QObject* streams() { return &streams_; }
    QQuickItem* scrollerItem() const { return scroller_; }
    void setScrollerItem(QQuickItem* item);
    VideoChatVideoView* webcam() const { return webcam_; }

signals:
    void selectedIndexChanged();

private:
    ViewPart* noVideoMessagePart() { return &noVideoMessage_; }
    ViewPart* streamListScrollerPart() { return &streamListScroller_; }

    ViewPart noVideoMessage_;
    ViewPart streamListScroller_;
    VideoStreamsModel streams_;
    // Becomes null by itself if the player is destroyed from elsewhere, for example together with
    // its parent, so the checks on it stay valid.
    QPointer<VideoChatVideoView> webcam_;
    // These three items belong to the layout. They are plain pointers that are not cleared when an
    // item dies, and the view must not delete them.
    QQuickItem* videoGroup_ = nullptr;
    QQuickItem* videoStream_ = nullptr;
    QQuickItem* scroller_ = nullptr;
    QString youText_;
    QString runtimeVersion_;
    double topBar_ = 0, bottomMenu_ = 0;
    // -1 means that no row is selected.
    int selectedIndex_ = -1;
    StreamTapSignal tap_;
    StreamAreaChangedSignal areaChanged_;
    // True from the first size change until the queued notice runs. A width change followed
    // directly by a height change therefore gives one notice, not two.
    bool areaChangePending_ = false;
};
