#pragma once

#include "core/connection/IVideoConnection.h"

// Placeholder: holds nothing yet but the camera position, and has no link to close; the feature
// that builds it replaces this class.
class VideoConnection : public IVideoConnection {
public:
    QString cameraPosition() const override { return cameraPosition_; }
    void setCameraPosition(const QString& p) { cameraPosition_ = p; }
    void disconnect(bool) override {}

private:
    QString cameraPosition_;
};
