#pragma once
// The application's logging: every logger discards every message.

#include "qv/log/Log.h"

class QuorviaLogger : public qv::log::Logger {
public:
    explicit QuorviaLogger(QString category) : category_(std::move(category)) {}
    void debug(const QString&, const QVariantList&) override {}
    void info(const QString&, const QVariantList&) override {}
    void warn(const QString&, const QVariantList&) override {}
    void error(const QString&, const QVariantList&) override {}
    void fatal(const QString&, const QVariantList&) override {}
    const QString& category() const { return category_; }

private:
    QString category_;
};

class QuorviaLoggerFactory : public qv::log::LoggerFactory {
public:
    // A new logger on every call; loggers are not shared.
    std::shared_ptr<qv::log::Logger> getLogger(const QString& category) override {
        return std::make_shared<QuorviaLogger>(category);
    }
};
