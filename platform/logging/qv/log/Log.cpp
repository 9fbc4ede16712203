/*
 * Holds the logger factory shared by the whole process and hands out loggers from it by category.
 * The default loggers join category, message and extra values into one line for Qt's message
 * functions. Installing a factory affects later lookups only; a default logger already handed out
 * keeps writing to Qt.
 */
#include "qv/log/Log.h"

#include <QDebug>

namespace qv::log {
namespace {

class QtLogger : public Logger {
public:
    explicit QtLogger(QString category) : category_(std::move(category)) {}
    void debug(const QString& m, const QVariantList& r) override { qDebug().noquote() << line(m, r); }
    void info(const QString& m, const QVariantList& r) override { qInfo().noquote() << line(m, r); }
    void warn(const QString& m, const QVariantList& r) override { qWarning().noquote() << line(m, r); }
    void error(const QString& m, const QVariantList& r) override { qCritical().noquote() << line(m, r); }
    // Logged as critical, because qFatal would by default abort the process.
    void fatal(const QString& m, const QVariantList& r) override { qCritical().noquote() << line(m, r); }

private:
    QString line(const QString& m, const QVariantList& rest) const {
        QString out = category_ + ": " + m;
        // Category "net", message "closed" and values 3, true give "net: closed 3 true".
        for (const auto& v : rest) out += ' ' + v.toString();
        return out;
    }
    QString category_;
};

class QtLoggerFactory : public LoggerFactory {
public:
    std::shared_ptr<Logger> getLogger(const QString& category) override { return std::make_shared<QtLogger>(category); }
};

std::shared_ptr<LoggerFactory>& current() {
    static std::shared_ptr<LoggerFactory> f = std::make_shared<QtLoggerFactory>();
    return f;
}

}  // namespace

void setLoggerFactory(std::shared_ptr<LoggerFactory> factory) {
    // Null brings the default factory back, so the pointer held is not emptied.
    current() = factory ? std::move(factory) : std::make_shared<QtLoggerFactory>();
}
std::shared_ptr<LoggerFactory> loggerFactory() { return current(); }
std::shared_ptr<Logger> getLogger(const QString& category) { return current()->getLogger(category); }

}  // namespace qv::log
