#pragma once
// Logging facade: loggers by category from a replaceable factory.

#include <QString>
#include <QVariantList>
#include <memory>

namespace qv::log {

class Logger {
public:
    virtual ~Logger() = default;
    virtual void debug(const QString& message, const QVariantList& rest = {}) = 0;
    virtual void info(const QString& message, const QVariantList& rest = {}) = 0;
    virtual void warn(const QString& message, const QVariantList& rest = {}) = 0;
    virtual void error(const QString& message, const QVariantList& rest = {}) = 0;
    virtual void fatal(const QString& message, const QVariantList& rest = {}) = 0;
};

class LoggerFactory {
public:
    virtual ~LoggerFactory() = default;
    virtual std::shared_ptr<Logger> getLogger(const QString& category) = 0;
};

// The factory in use; until one is installed, loggers write to the Qt message handler.
void setLoggerFactory(std::shared_ptr<LoggerFactory> factory);
std::shared_ptr<LoggerFactory> loggerFactory();
std::shared_ptr<Logger> getLogger(const QString& category);

}  // namespace qv::log
