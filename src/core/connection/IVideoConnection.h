#pragma once

#include <QString>

// Placeholder interface: its members come with the feature that builds VideoConnection. The
// camera-swap button already reads the camera position (CameraPosition::FRONT or BACK), and a
// new join link closes the link.
class IVideoConnection {
public:
    virtual ~IVideoConnection() = default;
    virtual QString cameraPosition() const = 0;
    // Closes the link; a user's command reports no dropped connection.
    virtual void disconnect(bool userCommand) = 0;
};
