// A NetConnection fed what a server sends after the handshake, over a loopback socket: the
// connection's own handling of chunks, control messages, commands and server calls, shared
// objects, streams, media and aggregates.
//
// Input: one mode byte, then the server's bytes after S0 S1 S2. Mode bit 0 picks the object
// encoding the link announces; with bit 1 the harness first sends a successful connect reply
// and the reply to the createStream that the client sends on success, so that the input meets a
// connected link with stream 1 playing and the shared object "so" in use.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "qv/rtmp/NetConnection.h"

using namespace qv::rtmp;

namespace {
QTcpServer* server = nullptr;

bool spinUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

QByteArray connectedPrefix() {
    ChunkWriter w;
    QByteArray out;
    const Value info =
        Value::object({{QStringLiteral("level"), Value::string(QStringLiteral("status"))},
                       {QStringLiteral("code"), Value::string(QStringLiteral("NetConnection.Connect.Success"))}});
    w.write(Message{3, 0, msg::CommandAmf0, 0,
                    encodeCommand(Command{QStringLiteral("_result"), 1, Value::null(), {info}}, ObjectEncoding::Amf0)},
            out);
    w.write(Message{3, 0, msg::CommandAmf0, 0,
                    encodeCommand(Command{QStringLiteral("_result"), 2, Value::null(), {Value::number(1)}},
                                  ObjectEncoding::Amf0)},
            out);
    return out;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    new QCoreApplication(*argc, *argv);
    server = new QTcpServer;
    if (!server->listen(QHostAddress::LocalHost, 0)) return 1;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::uint8_t mode = data[0];
    {
        NetConnection nc;
        nc.setObjectEncoding(mode & 1 ? ObjectEncoding::Amf3 : ObjectEncoding::Amf0);
        nc.setLimits(ChunkLimits{1u << 20, 4u << 20}, DecodeLimits{});
        auto answer = [](const std::vector<Value>& args) { return args.empty() ? Value() : args.front(); };
        nc.client().add(QStringLiteral("onMessageFromServer"), answer);
        nc.client().add(QStringLiteral("onBWDone"), answer);
        auto so = nc.sharedObject(QStringLiteral("so"));
        so->client().add(QStringLiteral("m"), answer);
        std::shared_ptr<NetStream> stream;
        nc.status.add([&](const Value& info) {
            (void)info.text();
            if (!stream && nc.connected()) {
                stream = nc.createStream();
                stream->play(QStringLiteral("s"));
                so->connect();
            }
        });

        nc.connect(QStringLiteral("rtmp://127.0.0.1:%1/app").arg(server->serverPort()));
        if (!spinUntil([] { return server->hasPendingConnections(); }, 2000)) return 0;
        std::unique_ptr<QTcpSocket> peer(server->nextPendingConnection());
        if (!spinUntil([&] { return peer->bytesAvailable() >= 1 + 1536; }, 2000)) return 0;
        const QByteArray c0c1 = peer->read(1 + 1536);

        QByteArray out;
        out.append(char(3));
        out.append(QByteArray(1536, '\0'));  // S1
        out.append(c0c1.mid(1));             // S2 echoes C1
        if (mode & 2) out.append(connectedPrefix());
        out.append(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
        peer->write(out);
        spinUntil([&] { return peer->bytesToWrite() == 0 || nc.state() == NetConnection::State::Closed; }, 2000);
        peer->disconnectFromHost();
        spinUntil([&] { return nc.state() == NetConnection::State::Closed; }, 2000);
        if (stream) stream->close();
        so->close();
    }
    // The sockets the connection let go of are deleted by the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
