#pragma once
// Splits an address into protocol, host, port, path and query, lets the join sequence change
// the protocol, path and query, and rebuilds it as text.

#include <QString>
#include <optional>

class URLParser {
public:
    // None when the text holds no "letters://" at all.
    static std::optional<URLParser> fromText(const QString& text);
    static QString getDefaultPortByProtocol(const QString& protocol);

    // Replaces every field; on failure (false) the fields stay as they were.
    bool parse(const QString& text);

    const QString& protocol() const { return protocol_; }
    const QString& host() const { return host_; }
    const QString& port() const { return port_; }
    const QString& path() const { return path_; }
    const QString& parameters() const { return parameters_; }

    // A new protocol brings its own default port: an explicit port of the old address is lost.
    void setProtocol(const QString& protocol);
    void setPath(const QString& path) { path_ = path; }
    void setParameters(const QString& parameters) { parameters_ = parameters; }

    // The value of the first "&"-separated piece that holds name + "=" anywhere, up to its next
    // "="; not decoded. None when no piece holds it.
    std::optional<QString> getParameter(const QString& name) const;

    QString toString() const;

private:
    URLParser() = default;

    QString protocol_;
    QString host_;
    QString port_;
    QString path_;
    QString parameters_;
};
