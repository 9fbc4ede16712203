#pragma once
// The store named "zelto": one JSON file in the application's data folder, each value tagged
// with its type so numbers, texts, dates and the recent-room records read back as they were
// saved. Every save rewrites the file atomically (a temporary file renamed over it). A file that
// cannot be read as a whole, or holds entries that cannot, is set aside under a new name before
// anything is written again, and the readable entries are kept.

#include <QString>
#include <QVariantMap>

#include "core/ISaveData.h"

class SaveData : public ISaveData {
public:
    static inline const QString STORE_NAME = QStringLiteral("zelto");

    // The application's data folder, or the folder named by QV_SAVE_DATA_DIR when it is set.
    SaveData();
    // A store in the given folder.
    explicit SaveData(const QString& folder);

    // Opens the store when the dependency-injection context has made it.
    void init() { ensureOpen(); }

    void save(const QString& key, const QVariant& value) override;
    QVariant read(const QString& key) const override;

    QString filePath() const;
    // Where the last unreadable file was moved, or empty.
    QString setAsidePath() const { return setAsidePath_; }
    // Whether the last write reached the disk.
    bool lastWriteSucceeded() const { return lastWriteOk_; }

    // The tagged JSON form of the whole store, and back. Exposed for tests and tools.
    static QByteArray encode(const QVariantMap& values);
    // Decodes what it can; `damaged` tells whether anything was dropped or unreadable.
    static QVariantMap decode(const QByteArray& bytes, bool* damaged);

private:
    void ensureOpen() const;
    bool setAside() const;
    void writeThrough() const;

    QString folder_;
    mutable bool opened_ = false;
    mutable bool needsSetAside_ = false;
    mutable QString setAsidePath_;
    mutable QVariantMap values_;
    mutable bool lastWriteOk_ = false;
};
