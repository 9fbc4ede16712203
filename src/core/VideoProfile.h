#pragma once
// One camera quality profile. Only the size can change after it is made (the session's
// speaker profile takes the size of the stream it shows).

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

class VideoProfile {
public:
    struct Fields {
        QString id;
        bool defaultProfile = false;
        QHash<QString, QString> names;  // locale code -> name
        QString fallbackLocale = QStringLiteral("en_US");
        int width = 320;
        int height = 240;
        int keyFrameInterval = 30;
        int modeFps = 10;
        int qualityBandwidth = 0;
        int qualityPicture = 90;
        bool enableH264 = true;
        QString h264Level = QStringLiteral("2.1");
        QString h264Profile = QStringLiteral("main");
    };

    explicit VideoProfile(Fields f) : f_(std::move(f)) {}

    // The built-in profile used when the server offers none: a new object on every call.
    static std::shared_ptr<VideoProfile> makeFallback();

    const QString& id() const { return f_.id; }
    bool defaultProfile() const { return f_.defaultProfile; }
    int width() const { return f_.width; }
    int height() const { return f_.height; }
    void setWidth(int w) { f_.width = w; }
    void setHeight(int h) { f_.height = h; }
    int keyFrameInterval() const { return f_.keyFrameInterval; }
    int modeFps() const { return f_.modeFps; }
    int qualityBandwidth() const { return f_.qualityBandwidth; }
    int qualityPicture() const { return f_.qualityPicture; }
    bool enableH264() const { return f_.enableH264; }
    const QString& h264Level() const { return f_.h264Level; }
    const QString& h264Profile() const { return f_.h264Profile; }
    const QString& fallbackLocale() const { return f_.fallbackLocale; }
    const QHash<QString, QString>& names() const { return f_.names; }

    // The name for the first locale of the user interface's chain, else for the profile's
    // fallback locale, else "".
    QString name() const { return nameFor(uiLocaleChain()); }
    QString nameFor(const QStringList& localeChain) const;

    // The user interface's locale chain, set by the application root once it has ordered its
    // locales; "en_US" until then.
    static void setUiLocaleChain(const QStringList& chain);
    static QStringList uiLocaleChain();

private:
    Fields f_;
};
