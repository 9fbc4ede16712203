#include "core/runtime/InvocationChannel.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// The user id of the process at the other end of a connected local socket, or -1.
long peerUid(const QLocalSocket* socket) {
#ifdef SO_PEERCRED
    const qintptr fd = socket->socketDescriptor();
    if (fd < 0) return -1;
    struct ucred cred {};
    socklen_t len = sizeof(cred);
    if (getsockopt(static_cast<int>(fd), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof(cred)) return -1;
    return static_cast<long>(cred.uid);
#else
    return -1;
#endif
}

}  // namespace

QString InvocationChannel::defaultPath() {
    // Qt checks that the folder belongs to the user and is closed to others, and names none
    // otherwise.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) return {};
    return QDir(folder).filePath(QStringLiteral("quorvia-client.invoke"));
}

InvocationChannel::InvocationChannel(QString path, QObject* parent) : QObject(parent), path_(std::move(path)) {}

InvocationChannel::~InvocationChannel() {
    if (server_) server_->close();
}

QString InvocationChannel::joinLinkOf(const QStringList& arguments) {
    if (arguments.isEmpty() || !arguments.first().contains(QStringLiteral("://"))) return {};
    return arguments.first();
}

bool InvocationChannel::handOver(const QString& link, int timeoutMs) const {
    if (path_.isEmpty() || link.isEmpty()) return false;
    const QByteArray line = link.toUtf8() + '\n';
    if (line.size() > kMaxLineBytes || link.contains(QLatin1Char('\n'))) return false;
    QLocalSocket socket;
    socket.connectToServer(path_);
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write(line);
    // The line waits in the socket for the listener, also once this launch has gone.
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(timeoutMs)) return false;
    socket.disconnectFromServer();
    return true;
}

bool InvocationChannel::listen() {
    if (path_.isEmpty() || server_) return server_ != nullptr;
    {
        QLocalSocket probe;
        probe.connectToServer(path_);
        if (probe.waitForConnected(500)) return false;  // a running client has it
    }
    // Nobody answers: whatever is there is a leftover.
    QLocalServer::removeServer(path_);
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    server->setMaxPendingConnections(kMaxPeers);
    if (!server->listen(path_)) {
        delete server;
        return false;
    }
    server_ = server;
    connect(server_, &QLocalServer::newConnection, this, &InvocationChannel::onNewConnection);
    return true;
}

bool InvocationChannel::isListening() const { return server_ && server_->isListening(); }

void InvocationChannel::onNewConnection() {
    while (QLocalSocket* peer = server_->nextPendingConnection()) {
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        if (peerUid(peer) != static_cast<long>(::getuid())) {
            peer->abort();
            peer->deleteLater();
            continue;
        }
        // Room for the longest link and its line end (CR LF).
        peer->setReadBufferSize(kMaxLineBytes + 2);
        QTimer::singleShot(kReadTimeoutMs, peer, [peer] { peer->abort(); });
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] { onReadyRead(peer); });
        if (peer->bytesAvailable() > 0) onReadyRead(peer);
    }
}

void InvocationChannel::onReadyRead(QLocalSocket* peer) {
    if (!peer->canReadLine()) {
        // No line end within the cap: not a link.
        if (peer->bytesAvailable() >= kMaxLineBytes + 2) peer->abort();
        return;
    }
    QByteArray line = peer->readLine(kMaxLineBytes + 3);
    const bool whole = line.endsWith('\n');
    line.chop(whole ? 1 : 0);
    if (line.endsWith('\r')) line.chop(1);
    // Only one line per peer.
    disconnect(peer, &QLocalSocket::readyRead, this, nullptr);
    peer->disconnectFromServer();
    if (!whole || line.size() > kMaxLineBytes) return;
    const QString link = QString::fromUtf8(line);
    if (!link.contains(QStringLiteral("://")) || link.contains(QChar::ReplacementCharacter)) return;
    emit linkReceived(link);
}
