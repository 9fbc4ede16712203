/*
 * Builds a user agent from a default text naming platform, locale and Qt version, into which the
 * device's details are inserted before the application's name and version are appended. Device
 * details that cannot be found stay empty, and the composition then skips them. Nothing is cached,
 * so each call gathers the details again.
 */
#include "core/util/UserAgent.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QSysInfo>

namespace {
QString platformToken() {
    const QString type = QSysInfo::productType();
    if (type == QLatin1String("android")) return QStringLiteral("Android");
    if (type == QLatin1String("ios")) return QStringLiteral("iOS");
    QString kernel = QSysInfo::kernelType();
    // Also guards the access to the first character below.
    if (kernel.isEmpty()) return QStringLiteral("Unknown");
    kernel[0] = kernel[0].toUpper();
    return kernel;
}

// A system locale of de_DE becomes de-DE; the C locale, or no name, becomes en-US.
QString localeToken() {
    QString name = QLocale::system().name();
    if (name.isEmpty() || name == QLatin1String("C")) return QStringLiteral("en-US");
    return name.replace(QLatin1Char('_'), QLatin1Char('-'));
}

// Control characters would end the header line early.
QString printable(QString text) {
    text.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
    return text.trimmed();
}
}  // namespace

QString defaultHttpUserAgent() {
    // The three-argument form fills all places in one pass, so a percent sign inside a value is
    // not taken for a place marker.
    return QStringLiteral("Mozilla/5.0 (%1; U; %2) QtNetwork/%3")
        .arg(platformToken(), localeToken(), QString::fromLatin1(qVersion()));
}

DeviceInfo currentDeviceInfo() {
    DeviceInfo info;
    QFile model(QStringLiteral("/sys/devices/virtual/dmi/id/product_name"));
    if (model.open(QIODevice::ReadOnly)) info.machineName = printable(QString::fromUtf8(model.read(256)));
    const QString version = QSysInfo::productVersion();
    if (version != QLatin1String("unknown")) info.osVersion = printable(version);
    return info;
}

QString composeUserAgent(const QString& defaultAgent, const DeviceInfo& device, const QString& appName,
                         const QString& appVersion) {
    // With model M and version 5, "X (A; U; en) Q" first becomes "X (A; U; en; M) Q" and then "X
    // (A 5; U; en; M) Q". Where the bracket or semicolon is missing, the detail goes at the end of
    // the text instead.
    QString agent = defaultAgent;
    if (!device.machineName.isEmpty()) {
        qsizetype at = agent.indexOf(QLatin1Char(')'));
        if (at < 0) at = agent.size();
        agent.insert(at, QLatin1String("; ") + device.machineName);
    }
    if (!device.osVersion.isEmpty()) {
        qsizetype at = agent.indexOf(QLatin1Char(';'));
        if (at < 0) at = agent.size();
        agent.insert(at, QLatin1Char(' ') + device.osVersion);
    }
    return agent + QLatin1Char(' ') + appName + QLatin1Char('/') + appVersion;
}

QString applicationUserAgent() {
    return composeUserAgent(defaultHttpUserAgent(), currentDeviceInfo(), QCoreApplication::applicationName(),
                            QCoreApplication::applicationVersion());
}
