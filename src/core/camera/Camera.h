#pragma once
// A device camera as the video link and the settings page see it: a position, a capture mode
// (size and frame rate) and a quality (bandwidth limit and picture quality) that the encoder
// follows, and the frames it captures. A camera captures only while someone is attached to it
// (the publisher, a preview), and stops when the last one detaches.

#include <QString>
#include <memory>
#include <set>

#include "core/camera/VideoFrame.h"
#include "qv/signals/Signal.h"

class Camera {
public:
    struct Mode {
        int width = 160;
        int height = 120;
        int fps = 15;
        bool operator==(const Mode&) const = default;
    };
    struct Quality {
        int bandwidth = 0;  // bytes per second; 0: as many as the picture quality needs
        int picture = 0;    // 1 to 100; 0: whatever fits the bandwidth
        bool operator==(const Quality&) const = default;
    };

    explicit Camera(QString name, QString position) : name_(std::move(name)), position_(std::move(position)) {}
    virtual ~Camera() = default;
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    const QString& name() const { return name_; }
    const QString& position() const { return position_; }

    Mode mode() const { return mode_; }
    // Sizes below 2 or above 4096 and rates outside 1..60 are clamped: a profile comes from
    // the server, and the capture and the encoder need something they can run.
    void setMode(int width, int height, int fps);
    Quality quality() const { return quality_; }
    void setQuality(int bandwidth, int picture);

    void attach(const void* user);
    void detach(const void* user);
    bool capturing() const { return !users_.empty(); }

    // Each captured frame at the current mode's size.
    qv::Signal<std::shared_ptr<const VideoFrame>>& frames() { return frames_; }

protected:
    virtual void startCapture() = 0;
    virtual void stopCapture() = 0;
    // The mode changed while capturing.
    virtual void modeChanged() {}
    void deliver(const std::shared_ptr<const VideoFrame>& f) { frames_.dispatch(f); }

private:
    QString name_;
    QString position_;
    Mode mode_;
    Quality quality_;
    std::set<const void*> users_;
    qv::Signal<std::shared_ptr<const VideoFrame>> frames_;
};
