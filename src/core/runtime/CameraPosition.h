#pragma once
// The device's camera positions, as the camera and the video link name them.

#include <QString>

class CameraPosition {
public:
    static inline const QString FRONT = QStringLiteral("front");
    static inline const QString BACK = QStringLiteral("back");
};
