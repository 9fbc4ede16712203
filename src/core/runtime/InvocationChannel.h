#pragma once
// Hands a join link from a second launch of the client to the one already running, over a local
// socket in the user's runtime folder that only the user can open. The running client takes a
// link only from a peer of its own user, only as one line of at most 8 KiB, and only when it
// contains "://"; anything else is dropped and the peer is closed.

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

class InvocationChannel : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 kMaxLineBytes = 8 * 1024;
    // A peer that does not finish its line by then is dropped.
    static constexpr int kReadTimeoutMs = 5000;
    static constexpr int kMaxPeers = 8;

    // The socket's path in the user's runtime folder; empty when there is none that is private.
    static QString defaultPath();

    explicit InvocationChannel(QString path, QObject* parent = nullptr);
    ~InvocationChannel() override;

    // The first argument when it is a join link (contains "://"), or empty.
    static QString joinLinkOf(const QStringList& arguments);

    // Sends the link to the client listening on the path. True when one took the whole line.
    bool handOver(const QString& link, int timeoutMs = 2000) const;

    // Listens on the path; a socket file left by a client that no longer runs is replaced. False
    // when another client listens there already, or the path cannot be used.
    bool listen();
    bool isListening() const;
    const QString& path() const { return path_; }

signals:
    // A join link handed over by a second launch.
    void linkReceived(const QString& link);

private:
    void onNewConnection();
    void onReadyRead(QLocalSocket* peer);

    QString path_;
    QLocalServer* server_ = nullptr;
};
