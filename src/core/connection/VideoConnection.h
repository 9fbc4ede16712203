#pragma once

#include "core/connection/IVideoConnection.h"

// Placeholder: holds nothing yet but the camera position; the feature that builds it replaces
// this class.
class VideoConnection : public IVideoConnection {
public:
    QString cameraPosition() const override { return cameraPosition_; }
    void setCameraPosition(const QString& p) { cameraPosition_ = p; }

private:
    QString cameraPosition_;
};
