#pragma once

#include <QString>

// Placeholder interface: its members come with the feature that builds VideoConnection. The
// camera-swap button already reads the camera position (CameraPosition::FRONT or BACK).
class IVideoConnection {
public:
    virtual ~IVideoConnection() = default;
    virtual QString cameraPosition() const = 0;
};
