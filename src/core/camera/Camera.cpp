/*
 * Clamps capture settings and starts or stops the device as the set of attached users becomes
 * non-empty or empty.
 */
#include "core/camera/Camera.h"

#include <algorithm>

void Camera::setMode(int width, int height, int fps) {
    const Mode m{std::clamp(width, 2, 4096), std::clamp(height, 2, 4096), std::clamp(fps, 1, 60)};
    if (m == mode_) return;
    mode_ = m;
    if (capturing()) modeChanged();
}

void Camera::setQuality(int bandwidth, int picture) {
    quality_ = Quality{std::max(bandwidth, 0), std::clamp(picture, 0, 100)};
}

void Camera::attach(const void* user) {
    // Attaching the same user twice counts once, so a single detach releases it.
    const bool first = users_.empty();
    if (users_.insert(user).second && first) startCapture();
}

void Camera::detach(const void* user) {
    if (users_.erase(user) && users_.empty()) stopCapture();
}
