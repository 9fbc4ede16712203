/*
 * Computes test pictures from a frame number and delivers them on a timer, so no device is
 * involved. Starting a capture starts the clock and timer; each tick draws the next picture at the
 * current mode's size, stamps it and delivers it. The devices class holds a replaceable list of
 * such cameras and answers permission requests from a preset value.
 */
#include "core/camera/SyntheticCamera.h"

#include <algorithm>

#include "core/runtime/CameraPosition.h"

namespace {
struct Yuv {
    uchar y, u, v;
};
// Full-intensity bars in the usual order (white, yellow, cyan, green, magenta, red, blue),
// in BT.601 limited range.
constexpr Yuv kBars[] = {{235, 128, 128}, {210, 16, 146}, {170, 166, 16}, {145, 54, 34},
                         {106, 202, 222}, {81, 90, 240},  {41, 240, 110}};
constexpr Yuv kDark{40, 128, 128};
constexpr Yuv kLight{180, 100, 150};
constexpr Yuv kSquare{235, 128, 128};
}  // namespace

SyntheticCamera::SyntheticCamera(QString name, QString position) : Camera(std::move(name), std::move(position)) {
    timer_.setTimerType(Qt::PreciseTimer);
    // The lambda may hold a bare this because the timer is a member and cannot outlive the camera.
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
}

SyntheticCamera::~SyntheticCamera() { timer_.stop(); }

// Depends on its arguments alone. Luma is drawn for every pixel, then chroma at half resolution,
// both through colourAt so that the planes agree.
std::shared_ptr<VideoFrame> SyntheticCamera::pattern(int w, int h, int n, bool front) {
    auto f = std::make_shared<VideoFrame>();
    f->width = w;
    f->height = h;
    f->data.resize(VideoFrame::byteSize(w, h));
    uchar* y = reinterpret_cast<uchar*>(f->data.data());
    const int cw = VideoFrame::chromaWidth(w), ch = VideoFrame::chromaHeight(h);
    uchar* u = y + qsizetype(w) * h;
    uchar* v = u + qsizetype(cw) * ch;

    // The square moves one eighth of its side per frame, bouncing between the edges.
    const int side = std::max(2, std::min(w, h) / 4);
    // A span of at least 1 keeps the modulo in bounce from dividing by zero on tiny pictures.
    const int spanX = std::max(1, w - side), spanY = std::max(1, h - side);
    const int step = std::max(1, side / 8);
    // A triangle wave: with span 10, t = 12 gives p = 12 and returns 20 - 12 = 8, on the way back.
    auto bounce = [](int t, int span) {
        const int p = t % (2 * span);
        return p < span ? p : 2 * span - p;
    };
    // The square moves half as fast vertically. At 160x120 the side is 30 and the step 3, so frame
    // 50 puts it at x = 260 - 150 = 110, y = 75.
    const int sx = bounce(n * step, spanX), sy = bounce(n * step / 2, spanY);
    const int cell = std::max(2, std::min(w, h) / 6);

    auto colourAt = [&](int px, int py) -> Yuv {
        if (px >= sx && px < sx + side && py >= sy && py < sy + side) return kSquare;
        // Splits the width into seven bars; at width 160 the second begins at px = 23, where 161 /
        // 160 is 1.
        if (front) return kBars[std::min(6, px * 7 / w)];
        return ((px / cell + py / cell) % 2) ? kLight : kDark;
    };
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) y[qsizetype(py) * w + px] = colourAt(px, py).y;
    for (int py = 0; py < ch; ++py)
        for (int px = 0; px < cw; ++px) {
            // Takes the top-left pixel of the 2x2 block, held inside the picture at the right and
            // bottom edges.
            const Yuv c = colourAt(std::min(w - 1, px * 2), std::min(h - 1, py * 2));
            u[qsizetype(py) * cw + px] = c.u;
            v[qsizetype(py) * cw + px] = c.v;
        }
    return f;
}

void SyntheticCamera::startCapture() {
    // The clock restarts with a capture but the frame number does not, so the square carries on
    // from where it was.
    clock_.start();
    timer_.start(1000 / mode().fps);
}

void SyntheticCamera::stopCapture() { timer_.stop(); }

// Changes the interval of a running timer; a stopped one stays stopped.
void SyntheticCamera::modeChanged() { timer_.setInterval(1000 / mode().fps); }

void SyntheticCamera::tick() {
    const Mode m = mode();
    // Any position other than BACK gets the colour bars.
    auto f = pattern(m.width, m.height, n_++, position() != CameraPosition::BACK);
    f->timestampMs = clock_.elapsed();
    deliver(f);
}

SyntheticCameraDevices::SyntheticCameraDevices() { setPositions({CameraPosition::FRONT, CameraPosition::BACK}); }

// Makes new camera objects; those handed out earlier live on with whoever holds them.
void SyntheticCameraDevices::setPositions(const QStringList& positions) {
    cameras_.clear();
    for (const auto& p : positions)
        cameras_.append(std::make_shared<SyntheticCamera>(QStringLiteral("Test pattern (%1)").arg(p), p));
}

std::shared_ptr<Camera> SyntheticCameraDevices::camera(int index) {
    return index >= 0 && index < cameras_.size() ? cameras_[index] : nullptr;
}

void SyntheticCameraDevices::requestPermission() {
    ++requests_;
    // Stored before the dispatch, so a listener that asks permission() already sees the answer.
    permission_ = answer_;
    permissionChanged_.dispatch(permission_);
}
