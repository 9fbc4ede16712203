#pragma once
// The video chat page's player: a VideoView whose surface sits in the page's video area, with
// its owner's name as a caption on a dark band along the picture's bottom edge, over a loading
// image that shows until the pictures cover it.

#include <QPointer>
#include <QQuickItem>

#include "view/navigation/pages/common/VideoView.h"

class QQmlComponent;

class VideoChatVideoView : public VideoView {
    Q_OBJECT

public:
    explicit VideoChatVideoView(QQmlEngine* engine, QQuickItem* parent = nullptr);
    ~VideoChatVideoView() override;

    QQuickItem* videoViewVideo() const { return video(); }
    // Fits the surface into the box, centres it across its parent and captions it.
    void setVideoPosition(const QString& caption);
    void close() override;

    QQuickItem* captionText() const { return caption_; }
    QQuickItem* captionBand() const { return band_; }
    QQuickItem* loadingImage() const { return loading_; }

private:
    QQuickItem* make(const char* part);
    void drawCaption(double x, double bottom, const QString& text);
    void placeLoadingImage();

    QObject* parts_ = nullptr;
    QPointer<QQuickItem> caption_, band_, loading_;
};
