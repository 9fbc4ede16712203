#pragma once
// The application's small persistent key/value store.

#include <QString>
#include <QVariant>

class ISaveData {
public:
    // The keys the client keeps between runs.
    static inline const QString ROOMS = QStringLiteral("rooms");
    static inline const QString MIC_GAIN = QStringLiteral("micGain");
    static inline const QString CAMERA_QUALITY = QStringLiteral("cameraQuality");
    static inline const QString CAMERA_ROTATION = QStringLiteral("cameraRotation");
    static inline const QString CAMERA_POSITION = QStringLiteral("cameraPosition");

    virtual ~ISaveData() = default;

    // Stores the value under the key and writes the whole store through at once. A failed
    // write is not reported; the value is still held for this run. An invalid QVariant clears
    // the key.
    virtual void save(const QString& key, const QVariant& value) = 0;
    // The value last stored under the key, or an invalid QVariant when it holds nothing.
    virtual QVariant read(const QString& key) const = 0;
};
