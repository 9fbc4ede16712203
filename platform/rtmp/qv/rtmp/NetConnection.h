#pragma once
// An RTMP client connection on Qt's event loop: handshake, connect, remote calls, calls from the
// server on a client object, remote shared objects and live streams.
//
// Status events carry an info object with "level", "code" and "description". A link reports
// exactly one terminal event (a failed, rejected or closed connect, or an error), then stays
// closed; close() reports "NetConnection.Connect.Closed" if the link was open or opening.

#include <QByteArray>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "qv/rtmp/Amf.h"
#include "qv/rtmp/Chunk.h"
#include "qv/rtmp/Messages.h"
#include "qv/signals/Signal.h"

class QTcpSocket;

namespace qv::rtmp {

class NetStream;
class SharedObject;

enum class ErrorKind { Async, InputOutput, Security };

// Thrown by connect() for a URI this client cannot open.
class ArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The methods that a server may call on a client object. Anything not in the table is refused:
// a server names what it calls, and must not reach anything the client did not list.
class ClientTable {
public:
    using Method = std::function<Value(const std::vector<Value>& args)>;
    void add(const QString& name, Method m) { methods_[name] = std::move(m); }
    const Method* find(const QString& name) const {
        auto it = methods_.find(name);
        return it == methods_.end() ? nullptr : &it->second;
    }
    void clear() { methods_.clear(); }

private:
    std::map<QString, Method> methods_;
};

struct Responder {
    std::function<void(const Value& result)> onResult;
    std::function<void(const Value& fault)> onStatus;
};

struct Endpoint {
    QString host;
    quint16 port = 1935;
    QString app;    // path after the host, without the leading "/"
    QString tcUrl;  // the URI as given
};
// Splits an "rtmp://host[:port]/app[/instance]" URI; throws ArgumentError when it is not one.
Endpoint parseRtmpUri(const QString& uri);

class NetConnection {
public:
    enum class State { Idle, Opening, Handshaking, Connecting, Connected, Closed };

    NetConnection();
    ~NetConnection();
    NetConnection(const NetConnection&) = delete;
    NetConnection& operator=(const NetConnection&) = delete;

    void setObjectEncoding(ObjectEncoding e) { encoding_ = e; }
    ObjectEncoding objectEncoding() const { return encoding_; }
    void setLimits(ChunkLimits chunks, DecodeLimits amf) {
        chunkLimits_ = chunks;
        amfLimits_ = amf;
    }
    // The client object's methods; set before connect.
    ClientTable& client() { return client_; }

    // Opens the link and sends connect with the command object and the positional arguments.
    void connect(const QString& uri, const std::vector<Value>& args = {});
    void close();
    // Ends the link without a word and drops the client object's methods, so that nothing more
    // is reported; for an owner that is going away, possibly from inside one of our signals.
    void abandon();
    State state() const { return state_; }
    bool connected() const { return state_ == State::Connected; }
    QString uri() const { return endpoint_.tcUrl; }

    // A remote call; without responder the server is told not to answer (transaction id 0).
    void call(const QString& name, const Responder* responder, const std::vector<Value>& args = {});
    void call(const QString& name, Responder responder, const std::vector<Value>& args = {}) {
        call(name, &responder, args);
    }

    // A stream on this link: createStream goes out now, and what the stream is asked to do
    // before the server answers waits for its id.
    std::shared_ptr<NetStream> createStream();
    // A remote shared object of this link (one per name); connect() it to use it.
    std::shared_ptr<SharedObject> sharedObject(const QString& name, bool persistent = false);

    qv::Signal<Value> status;
    qv::Signal<ErrorKind, QString> error;
    // A server call of a method that is not in the client table (its name).
    qv::Signal<QString> refusedCall;

    // Seams for tests and the owner: sends one message on this link.
    void sendMessage(const Message& m);
    std::uint32_t outgoingChunkSize() const { return writer_.chunkSize(); }

private:
    friend class NetStream;
    friend class SharedObject;

    void onConnected();
    void onReadyRead();
    void onSocketError();
    void onDisconnected();
    bool handleHandshake();
    void handle(const Message& m);
    void handleCommand(const Message& m, const Command& c);
    void handleSharedObject(const SharedObjectMessage& so);
    void handleAggregate(const Message& m);
    void deliverMedia(std::uint8_t type, std::uint32_t streamId, std::uint32_t ts, const QByteArray& body);
    void terminate(const QString& level, const QString& code, const QString& description);
    void terminateWithError(ErrorKind kind, const QString& text);
    void shutSocket();
    void sendCommand(std::uint32_t csid, std::uint32_t streamId, const Command& c, bool amf0Only = false);
    double nextTransaction() { return nextTxn_++; }
    void sendStreamCommand(std::uint32_t streamId, const QString& name, const std::vector<Value>& args);

    static Value info(const QString& level, const QString& code, const QString& description);

    QTcpSocket* socket_ = nullptr;
    State state_ = State::Idle;
    ObjectEncoding encoding_ = ObjectEncoding::Amf3;
    ChunkLimits chunkLimits_;
    DecodeLimits amfLimits_;
    ClientTable client_;
    Endpoint endpoint_;
    std::vector<Value> connectArgs_;
    QByteArray handshakeIn_;
    QByteArray c1_;
    ChunkReader reader_;
    ChunkWriter writer_;
    std::uint64_t bytesIn_ = 0;
    std::uint64_t lastAck_ = 0;
    std::uint32_t ackWindow_ = 0;
    std::uint32_t sentWindow_ = 0;
    double nextTxn_ = 2;
    std::map<double, Responder> pending_;
    std::map<double, std::weak_ptr<NetStream>> pendingStreams_;
    std::map<std::uint32_t, std::weak_ptr<NetStream>> streams_;
    std::map<QString, std::weak_ptr<SharedObject>> sharedObjects_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A live stream that plays or publishes. Audio and video travel as FLV tag bodies.
class NetStream : public std::enable_shared_from_this<NetStream> {
public:
    explicit NetStream(NetConnection* nc) : nc_(nc) {}

    void play(const QString& name, double start = -2);
    void receiveAudio(bool on);
    void receiveVideo(bool on);
    // The client's buffer length in milliseconds, told to the server as a user control event.
    void setBufferTime(std::uint32_t ms);
    void publish(const QString& name, const QString& type = QStringLiteral("live"));
    void sendAudio(std::uint32_t timestamp, const QByteArray& flvTagBody);
    void sendVideo(std::uint32_t timestamp, const QByteArray& flvTagBody);
    void sendData(const QString& name, const std::vector<Value>& values);
    // Sends closeStream and deleteStream; the stream is done afterwards.
    void close();

    std::uint32_t id() const { return id_; }
    bool ready() const { return id_ != 0; }

    qv::Signal<Value> status;
    qv::Signal<std::uint32_t, QByteArray> audio;
    qv::Signal<std::uint32_t, QByteArray> video;
    qv::Signal<QString, std::vector<Value>> data;
    // Stream Begin (true) and Stream EOF (false) of the user control messages.
    qv::Signal<bool> begin;

private:
    friend class NetConnection;
    void whenReady(std::function<void()> f);
    void setId(std::uint32_t id);
    void detach() { nc_ = nullptr; }

    NetConnection* nc_;
    std::uint32_t id_ = 0;
    std::uint32_t bufferMs_ = 0;
    bool closed_ = false;
    std::vector<std::function<void()>> queued_;
};

// A remote shared object: its send events reach the named methods of its client table; change,
// clear and status events are handed on as signals.
class SharedObject {
public:
    SharedObject(NetConnection* nc, QString name, bool persistent)
        : nc_(nc), name_(std::move(name)), persistent_(persistent) {}

    QString name() const { return name_; }
    ClientTable& client() { return client_; }
    void connect();  // sends Use
    void close();    // sends Release
    bool inUse() const { return inUse_; }

    qv::Signal<std::vector<std::pair<QString, Value>>> changed;
    qv::Signal<> cleared;
    qv::Signal<QString, QString> status;  // code, level

private:
    friend class NetConnection;
    void sendEvent(std::uint8_t type);
    void detach() { nc_ = nullptr; }

    NetConnection* nc_;
    QString name_;
    bool persistent_;
    bool inUse_ = false;
    std::uint32_t version_ = 0;
    ClientTable client_;
};

}  // namespace qv::rtmp
