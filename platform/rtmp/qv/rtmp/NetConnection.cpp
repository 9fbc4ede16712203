/*
 * Runs the client side of an RTMP link over one QTcpSocket, driven by its signals: TCP connection,
 * handshake, then the connect command, whose reply makes the state Connected. Incoming bytes pass
 * through ChunkReader to handle(), which answers protocol messages and routes the rest to streams,
 * responders and registered methods; outgoing messages pass through sendMessage and ChunkWriter.
 * Streams and shared objects are held by weak reference, so callers own them. A handler may close
 * or destroy the connection during a dispatch, so the message loops keep a copy of alive_ and test
 * it before going on.
 */
#include "qv/rtmp/NetConnection.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QUrl>

#include "qv/log/Log.h"

namespace qv::rtmp {

namespace {
// Only names, codes and our own error texts are logged: message contents may carry tokens.
void warn(const QString& text) { qv::log::getLogger(QStringLiteral("rtmp"))->warn(text); }

// Chunk stream ids by kind of traffic; RTMP reserves 2 for protocol control. ChunkWriter shortens
// a header by comparing it with the previous message on the same id, so keeping audio, video and
// commands apart lets each one follow its own kind.
constexpr std::uint32_t kCsControl = 2;
constexpr std::uint32_t kCsInvoke = 3;
constexpr std::uint32_t kCsData = 5;
constexpr std::uint32_t kCsAudio = 6;
constexpr std::uint32_t kCsVideo = 7;
constexpr std::uint32_t kCsStream = 8;
// Length of each of C1, C2, S1 and S2; the version bytes C0 and S0 come on top.
constexpr int kHandshakeSize = 1536;
// Chunk size for what we send, in force once it has been announced after the handshake.
constexpr std::uint32_t kOurChunkSize = 4096;
constexpr std::uint32_t kDefaultWindow = 2500000;

const QString kClosed = QStringLiteral("NetConnection.Connect.Closed");
const QString kFailed = QStringLiteral("NetConnection.Connect.Failed");
}  // namespace

// Splits the address into host, port and app, and keeps the full text as tcUrl. The whole path and
// the query become the app: path /live/a with query k=1 gives "live/a?k=1". Throws ArgumentError
// for another scheme, an empty host or a bad port.
Endpoint parseRtmpUri(const QString& uri) {
    const QUrl url(uri, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().compare(QLatin1String("rtmp"), Qt::CaseInsensitive) != 0 || url.host().isEmpty())
        throw ArgumentError("not an rtmp:// address: " + uri.toStdString());
    Endpoint e;
    e.host = url.host();
    // 1935 is the registered RTMP port, used when the address names none. An explicit port 0 is
    // refused below.
    const int port = url.port(1935);
    if (port <= 0 || port > 65535) throw ArgumentError("bad port in " + uri.toStdString());
    e.port = static_cast<quint16>(port);
    e.app = url.path(QUrl::FullyEncoded);
    while (e.app.startsWith(QLatin1Char('/'))) e.app.remove(0, 1);
    if (url.hasQuery()) e.app += QLatin1Char('?') + url.query(QUrl::FullyEncoded);
    e.tcUrl = uri;
    return e;
}

// Builds the level, code and description object that every locally made status uses, so handlers
// read it just like one sent by the server.
Value NetConnection::info(const QString& level, const QString& code, const QString& description) {
    return Value::object({{QStringLiteral("level"), Value::string(level)},
                          {QStringLiteral("code"), Value::string(code)},
                          {QStringLiteral("description"), Value::string(description)}});
}

NetConnection::NetConnection() = default;

// Clearing the shared flag first tells any message loop still on the stack that its connection is
// gone. Streams and shared objects may outlive the connection in the caller's hands, so those
// still alive are detached from it.
NetConnection::~NetConnection() {
    *alive_ = false;
    for (auto& [id, s] : streams_)
        if (auto p = s.lock()) p->detach();
    for (auto& [id, s] : pendingStreams_)
        if (auto p = s.lock()) p->detach();
    for (auto& [n, s] : sharedObjects_)
        if (auto p = s.lock()) p->detach();
    shutSocket();
}

// Drops the socket without reporting anything; callers set the state and dispatch. Does nothing
// when there is no socket.
void NetConnection::shutSocket() {
    if (!socket_) return;
    QTcpSocket* s = socket_;
    // Cleared before anything else, so code reached from here on finds no socket to use.
    socket_ = nullptr;
    // Must come before abort(), which would otherwise emit disconnected and lead back into
    // onDisconnected.
    QObject::disconnect(s, nullptr, nullptr, nullptr);
    // What we already wrote (an answer to the server, say) still goes out if the kernel takes it.
    if (s->state() == QAbstractSocket::ConnectedState) s->flush();
    s->abort();
    // We may be inside one of the socket's own signals: let the event loop delete it.
    s->deleteLater();
}

void NetConnection::connect(const QString& uri, const std::vector<Value>& args) {
    Endpoint e = parseRtmpUri(uri);  // throws before anything changes
    // A link that is still open is replaced silently: its signals are cut first, so no Closed
    // status is sent for it.
    shutSocket();
    endpoint_ = e;
    connectArgs_ = args;
    // Chunk size and remembered headers belong to a single TCP link. Carrying them over would make
    // the first chunks of the new one unreadable.
    reader_ = ChunkReader(chunkLimits_);
    writer_ = ChunkWriter();
    handshakeIn_.clear();
    bytesIn_ = lastAck_ = 0;
    ackWindow_ = sentWindow_ = 0;
    pending_.clear();
    pendingStreams_.clear();
    streams_.clear();
    // Transaction id 1 is taken by the connect command itself, and 0 means that no reply is
    // wanted.
    nextTxn_ = 2;
    state_ = State::Opening;

    socket_ = new QTcpSocket();
    // The handlers are attached before connectToHost, so no signal is missed. With the socket as
    // context object they also go away when it is deleted.
    QObject::connect(socket_, &QTcpSocket::connected, socket_, [this] { onConnected(); });
    QObject::connect(socket_, &QTcpSocket::readyRead, socket_, [this] { onReadyRead(); });
    QObject::connect(socket_, &QTcpSocket::errorOccurred, socket_, [this] { onSocketError(); });
    QObject::connect(socket_, &QTcpSocket::disconnected, socket_, [this] { onDisconnected(); });
    socket_->connectToHost(endpoint_.host, endpoint_.port);
}

// Also ends an attempt that is still opening or handshaking, with the same Closed status. Calling
// it again does nothing.
void NetConnection::close() {
    if (state_ == State::Idle || state_ == State::Closed) return;
    terminate(QStringLiteral("status"), kClosed, QStringLiteral("closed by the client"));
}

// Ends the link without dispatching status or error. Loops holding the old flag stop, while a
// fresh flag leaves the object usable for another connect(). Clearing the method tables releases
// whatever the registered methods captured.
void NetConnection::abandon() {
    *alive_ = false;
    alive_ = std::make_shared<bool>(true);
    state_ = State::Closed;
    shutSocket();
    pending_.clear();
    client_.clear();
    for (auto& [n, s] : sharedObjects_)
        if (auto p = s.lock()) p->client().clear();
}

// Reports the end of a link through status, at most once: Closed is set before the dispatch, so a
// handler that calls close() returns at once. Calls still waiting are dropped without running
// their responders. The dispatch stays last because a handler may reconnect or destroy this
// object.
void NetConnection::terminate(const QString& level, const QString& code, const QString& description) {
    if (state_ == State::Closed) return;
    if (level == QLatin1String("error")) warn(code + QStringLiteral(": ") + description);
    state_ = State::Closed;
    shutSocket();
    pending_.clear();
    status.dispatch(info(level, code, description));
}

// Like terminate(), but reports through the error signal instead of status. onSocketError uses it
// for an I/O failure on an established link.
void NetConnection::terminateWithError(ErrorKind kind, const QString& text) {
    if (state_ == State::Closed) return;
    state_ = State::Closed;
    shutSocket();
    pending_.clear();
    error.dispatch(kind, text);
}

void NetConnection::onConnected() {
    if (!socket_) return;
    // Turns off the delay TCP applies to small writes, so short commands and control messages
    // leave at once.
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    state_ = State::Handshaking;
    // C0 (version 3) and C1: our time, four zero bytes, random filler.
    QByteArray c0c1;
    c0c1.reserve(1 + kHandshakeSize);
    c0c1.append(char(3));
    AmfWriter w;
    w.writeU32(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
    w.writeU32(0);
    c1_ = w.take();
    // The first 8 bytes are the time and the zeros; the loop below fills the other 1536 - 8 = 1528
    // with random values.
    c1_.resize(kHandshakeSize);
    auto* gen = QRandomGenerator::global();
    for (int i = 8; i < kHandshakeSize; ++i) c1_[i] = static_cast<char>(gen->bounded(256));
    c0c1.append(c1_);
    socket_->write(c0c1);
}

// Waits for S0, S1 and S2 together, 1 + 2 * 1536 = 3073 bytes, then sends C2 and the connect
// command. False means either that more bytes are needed or that the link was just terminated, so
// the caller must stop in both cases.
bool NetConnection::handleHandshake() {
    if (handshakeIn_.size() < 1 + 2 * kHandshakeSize) return false;
    if (handshakeIn_.at(0) != 3) {
        terminate(QStringLiteral("error"), kFailed,
                  QStringLiteral("server speaks RTMP version %1").arg(int(quint8(handshakeIn_.at(0)))));
        return false;
    }
    // C2 echoes S1; S2 is read and not checked, as servers fill it in different ways.
    const QByteArray s1 = handshakeIn_.mid(1, kHandshakeSize);
    // The server may send chunks right behind S2. Anything past byte 3073 is already chunk data
    // and is handed to the reader further down.
    const QByteArray rest = handshakeIn_.mid(1 + 2 * kHandshakeSize);
    handshakeIn_.clear();
    socket_->write(s1);
    state_ = State::Connecting;

    // The announcement has to go out under the old size, and only then may the writer switch. The
    // other way round, the server would split the following chunks in the wrong places.
    sendMessage(Message{kCsControl, 0, msg::SetChunkSize, 0, u32Body(kOurChunkSize)});
    writer_.setChunkSize(kOurChunkSize);

    std::vector<std::pair<QString, Value>> cmd = {
        {QStringLiteral("app"), Value::string(endpoint_.app)},
        {QStringLiteral("flashVer"), Value::string(QStringLiteral("LNX 11,2,202,235"))},
        {QStringLiteral("tcUrl"), Value::string(endpoint_.tcUrl)},
        {QStringLiteral("fpad"), Value::boolean(false)},
        {QStringLiteral("capabilities"), Value::number(239)},
        {QStringLiteral("audioCodecs"), Value::number(3575)},
        {QStringLiteral("videoCodecs"), Value::number(252)},
        {QStringLiteral("videoFunction"), Value::number(1)},
        {QStringLiteral("objectEncoding"), Value::number(static_cast<int>(encoding_))},
    };
    // connect itself always travels as AMF0: the encoding is what it negotiates.
    Command c{QStringLiteral("connect"), 1, Value::object(std::move(cmd)), connectArgs_};
    // The final true forces AMF0 even if encoding_ is Amf3. Transaction id 1 is what handleCommand
    // later recognises as the connect reply.
    sendCommand(kCsInvoke, 0, c, true);
    // onReadyRead goes straight on to its message loop, so these bytes are handled now instead of
    // waiting for the next read.
    if (!rest.isEmpty()) reader_.append(rest);
    return true;
}

void NetConnection::onReadyRead() {
    if (!socket_) return;
    auto alive = alive_;
    const QByteArray in = socket_->readAll();
    // Counts everything received, handshake included, since acknowledgements report the total for
    // the link.
    bytesIn_ += static_cast<std::uint64_t>(in.size());
    if (state_ == State::Handshaking) {
        handshakeIn_.append(in);
        if (!handleHandshake()) return;
    } else if (state_ == State::Connecting || state_ == State::Connected) {
        reader_.append(in);
    } else {
        return;
    }
    // One read can hold several messages or just part of one; the reader keeps an unfinished
    // message for the next call.
    while (auto m = reader_.next()) {
        handle(*m);
        // A handler may have closed the link or destroyed this connection.
        if (!*alive || state_ == State::Closed) return;
    }
    // next() also returns nothing on a malformed chunk, so only this check tells failure from
    // waiting. Messages completed before the bad chunk have been delivered by now.
    if (reader_.failed()) {
        terminate(QStringLiteral("error"), kClosed, QStringLiteral("malformed RTMP stream: ") + reader_.error());
        return;
    }
    // After the messages, so that a window announced in this very read already counts.
    if (ackWindow_ > 0 && bytesIn_ - lastAck_ >= ackWindow_) {
        // With a window of 2500000, an acknowledgement goes out once that many bytes have arrived
        // since the last one. The body holds the total in 32 bits, so the reported count wraps
        // after 4 GiB.
        lastAck_ = bytesIn_;
        sendMessage(Message{kCsControl, 0, msg::Acknowledgement, 0, u32Body(static_cast<std::uint32_t>(bytesIn_))});
    }
}

// Before Connected, every error counts as a failed connect. Afterwards, a server that closed the
// link gives an ordinary Closed status, and other errors go to the error signal. Either way the
// socket's signals are cut, so onDisconnected does not report the same end again.
void NetConnection::onSocketError() {
    if (!socket_) return;
    const auto err = socket_->error();
    const QString text = socket_->errorString();
    if (state_ == State::Connected) {
        if (err == QAbstractSocket::RemoteHostClosedError)
            terminate(QStringLiteral("status"), kClosed, text);
        else
            terminateWithError(ErrorKind::InputOutput, text);
    } else {
        terminate(QStringLiteral("error"), kFailed, text);
    }
}

void NetConnection::onDisconnected() {
    if (state_ == State::Connected)
        terminate(QStringLiteral("status"), kClosed, QStringLiteral("closed by the server"));
    else
        terminate(QStringLiteral("error"), kFailed, QStringLiteral("closed by the server before connect"));
}

// Without a usable link the message is dropped before it reaches the writer. The writer's header
// history must contain only what was really sent, or later shortened headers would refer to
// messages the server never got.
void NetConnection::sendMessage(const Message& m) {
    if (!socket_ || state_ == State::Closed) return;
    QByteArray out;
    writer_.write(m, out);
    socket_->write(out);
}

void NetConnection::sendCommand(std::uint32_t csid, std::uint32_t streamId, const Command& c, bool amf0Only) {
    // One flag sets both the message type and the body encoding. They have to agree, because the
    // type tells the receiver whether to skip a leading byte.
    const bool amf3 = encoding_ == ObjectEncoding::Amf3 && !amf0Only;
    sendMessage(Message{csid, 0, amf3 ? msg::CommandAmf3 : msg::CommandAmf0, streamId,
                        encodeCommand(c, amf3 ? ObjectEncoding::Amf3 : ObjectEncoding::Amf0)});
}

// When not connected, the responder's onStatus runs at once, inside this call. Without a responder
// the transaction id stays 0, which asks the server for no reply.
void NetConnection::call(const QString& name, const Responder* responder, const std::vector<Value>& args) {
    if (state_ != State::Connected) {
        if (responder && responder->onStatus)
            responder->onStatus(info(QStringLiteral("error"), QStringLiteral("NetConnection.Call.Failed"),
                                     QStringLiteral("not connected")));
        return;
    }
    double txn = 0;
    if (responder) {
        txn = nextTransaction();
        // Stored before sending, under the id the reply will repeat. handleCommand removes it when
        // the answer comes.
        pending_[txn] = *responder;
    }
    sendCommand(kCsInvoke, 0, Command{name, txn, Value::null(), args});
}

// Routes one complete message by type. Malformed commands and shared-object messages end the link;
// short control bodies and undecodable data messages are just ignored.
void NetConnection::handle(const Message& m) {
    switch (m.type) {
    // ChunkReader has already applied the first two while reading. Acknowledgements are not used
    // to hold back sending.
    case msg::SetChunkSize:
    case msg::Abort:
    case msg::Acknowledgement: return;
    case msg::WindowAckSize:
        if (m.body.size() >= 4) {
            AmfReader r(m.body);
            // The size check above guarantees four bytes, so the result can be dereferenced.
            ackWindow_ = *r.readU32();
        }
        return;
    case msg::SetPeerBandwidth:
        if (m.body.size() >= 4) {
            AmfReader r(m.body);
            const std::uint32_t window = *r.readU32();
            // Answers only when the window changes, so a server repeating the same value gets a
            // single reply. sentWindow_ starts at 0, so an announced window of 0 is not answered.
            if (window != sentWindow_) {
                sentWindow_ = window;
                sendMessage(Message{kCsControl, 0, msg::WindowAckSize, 0, u32Body(window)});
            }
        }
        return;
    case msg::UserControl: {
        auto e = parseUserControl(m.body);
        if (!e) return;
        if (e->event == uc::PingRequest) {
            // The reply returns the value of the request, which lets the server match the two.
            sendMessage(Message{kCsControl, 0, msg::UserControl, 0, userControlBody(uc::PingResponse, e->value)});
        } else if (e->event == uc::StreamBegin || e->event == uc::StreamEof) {
            auto it = streams_.find(e->value);
            if (it != streams_.end())
                if (auto s = it->second.lock()) s->begin.dispatch(e->event == uc::StreamBegin);
        }
        return;
    }
    case msg::Audio:
    case msg::Video: deliverMedia(m.type, m.streamId, m.timestamp, m.body); return;
    case msg::DataAmf0:
    case msg::DataAmf3: deliverMedia(m.type, m.streamId, m.timestamp, m.body); return;
    case msg::Aggregate: handleAggregate(m); return;
    case msg::SharedObjectAmf0:
    case msg::SharedObjectAmf3: {
        QString why;
        auto so = decodeSharedObject(m.body, m.type == msg::SharedObjectAmf3, amfLimits_, &why);
        if (!so) {
            terminate(QStringLiteral("error"), kClosed, QStringLiteral("malformed shared-object message: ") + why);
            return;
        }
        handleSharedObject(*so);
        return;
    }
    case msg::CommandAmf0:
    case msg::CommandAmf3: {
        QString why;
        auto c = decodeCommand(m.body, m.type == msg::CommandAmf3, amfLimits_, &why);
        if (!c) {
            terminate(QStringLiteral("error"), kClosed, QStringLiteral("malformed command: ") + why);
            return;
        }
        handleCommand(m, *c);
        return;
    }
    default: return;  // unknown types are skipped, as the protocol asks
    }
}

// Drops media for an unknown stream or one its owner has released. The locked pointer keeps the
// stream alive while its handlers run, even if one of them lets go of the last other reference.
void NetConnection::deliverMedia(std::uint8_t type, std::uint32_t streamId, std::uint32_t ts, const QByteArray& body) {
    auto it = streams_.find(streamId);
    if (it == streams_.end()) return;
    auto s = it->second.lock();
    if (!s) return;
    if (type == msg::Audio) {
        s->audio.dispatch(ts, body);
    } else if (type == msg::Video) {
        s->video.dispatch(ts, body);
    } else {
        // Types other than audio and video are read as data. A body that does not decode is
        // dropped and the link stays open.
        auto d = decodeData(body, type == msg::DataAmf3, amfLimits_);
        if (d) s->data.dispatch(d->name, d->values);
    }
}

void NetConnection::handleAggregate(const Message& m) {
    // FLV tags back to back, each followed by its previous-tag size; timestamps are relative to
    // the first tag's.
    AmfReader r(m.body);
    // Set from the first tag. With a message timestamp of 1000 and tags at 500 and 540, the parts
    // are delivered at 1000 and 1040.
    std::optional<std::uint32_t> base;
    auto alive = alive_;
    while (!r.atEnd()) {
        auto type = r.readU8();
        auto hi = r.readU8();
        auto lo = r.readU16();
        auto ts = r.readU32();  // 24-bit timestamp followed by its extension byte
        auto sid = r.readU16();
        auto sidLo = r.readU8();
        // A cut-off tag header ends the message quietly; the tags before it have already been
        // delivered. The tag's own stream id is read only to move past it, since the message's id
        // decides the target.
        if (!type || !hi || !lo || !ts || !sid || !sidLo) return;
        // Joins the top byte with the low 16 bits: hi 1 and lo 2 give 65536 + 2 = 65538.
        const std::uint32_t size = (std::uint32_t(*hi) << 16) | *lo;
        // The extension byte comes last on the wire but holds the highest bits. Read as
        // 0x00001001, the low part is 0x10 and the extension 1, giving 0x01000010.
        const std::uint32_t tagTs = (*ts >> 8) | ((*ts & 0xFF) << 24);
        if (size > m.body.size() - r.position()) return;
        const QByteArray body = m.body.mid(static_cast<qsizetype>(r.position()), size);
        // Moves past the body and the 4-byte size behind it. The end check lets the last tag come
        // without that trailing size.
        for (std::uint32_t i = 0; i < size + 4 && !r.atEnd(); ++i) r.readU8();
        if (!base) base = tagTs;
        deliverMedia(*type, m.streamId, m.timestamp + (tagTs - *base), body);
        if (!*alive || state_ == State::Closed) return;
    }
}

// Handles three kinds of command: replies, matched by transaction id to connect, createStream or
// call(); onStatus notices, sent to the connection or a stream; and calls by the server of
// registered methods.
void NetConnection::handleCommand(const Message& m, const Command& c) {
    const bool result = c.name == QLatin1String("_result");
    if (result || c.name == QLatin1String("_error")) {
        const Value first = c.args.empty() ? Value::null() : c.args.front();
        // The state test makes the connect reply count once. After that, id 1 falls through to the
        // lookups below, which hold ids given out from 2 upwards.
        if (c.transactionId == 1 && state_ == State::Connecting) {
            // The connect reply: properties in the command object slot, the info after it.
            const Value& inf = first;
            QString code = inf.member(QStringLiteral("code")).toString();
            if (result) {
                state_ = State::Connected;
                if (code.isEmpty()) code = QStringLiteral("NetConnection.Connect.Success");
                status.dispatch(
                    info(QStringLiteral("status"), code, inf.member(QStringLiteral("description")).toString()));
            } else {
                if (code.isEmpty()) code = QStringLiteral("NetConnection.Connect.Rejected");
                terminate(QStringLiteral("error"), code, inf.member(QStringLiteral("description")).toString());
            }
            return;
        }
        // Streams and ordinary calls draw their ids from the same counter, so a reply can match
        // only one of the two maps.
        auto ps = pendingStreams_.find(c.transactionId);
        if (ps != pendingStreams_.end()) {
            auto s = ps->second.lock();
            pendingStreams_.erase(ps);
            // The range check comes before the cast, as converting a negative or too large double
            // to an integer is undefined; NaN fails it too. If the owner has already released the
            // stream, s is null and the reply has no further effect.
            if (s && result && first.isNumeric() && first.toNumber() >= 1 && first.toNumber() <= 0xFFFFFF) {
                const auto id = static_cast<std::uint32_t>(first.toNumber());
                // Registered before setId, which runs the queued requests at once and so may
                // already bring the stream into use or close it.
                streams_[id] = s;
                s->setId(id);
            } else if (s) {
                s->status.dispatch(info(QStringLiteral("error"), QStringLiteral("NetStream.Failed"),
                                        QStringLiteral("createStream refused")));
            }
            return;
        }
        auto it = pending_.find(c.transactionId);
        if (it == pending_.end()) return;
        // Taken out of the map before it runs, so the callback may start new calls or end the link
        // without disturbing this entry, and a second reply with the same id finds nothing.
        Responder r = std::move(it->second);
        pending_.erase(it);
        if (result) {
            if (r.onResult) r.onResult(first);
        } else if (r.onStatus) {
            r.onStatus(first);
        }
        return;
    }
    if (c.name == QLatin1String("onStatus")) {
        const Value inf = c.args.empty() ? Value::null() : c.args.front();
        // Message stream 0 stands for the connection itself; other ids name a stream.
        if (m.streamId == 0) {
            // The connect outcome is the reply to connect, reported once: a server that
            // announces success again would have the owner start its session twice.
            if (inf.member(QStringLiteral("code")).toString() == QLatin1String("NetConnection.Connect.Success")) {
                warn(QStringLiteral("ignored a repeated connect success from the server"));
                return;
            }
            status.dispatch(inf);
        } else {
            auto it = streams_.find(m.streamId);
            if (it != streams_.end())
                if (auto s = it->second.lock()) s->status.dispatch(inf);
        }
        return;
    }
    if (m.streamId != 0) return;  // streams have no client object here
    // The server may call methods only once connect has succeeded; earlier calls are ignored
    // without a reply.
    if (state_ != State::Connected) return;
    const ClientTable::Method* method = client_.find(c.name);
    // Only names registered in client_ can be run. For others the name is logged and signalled,
    // and an _error goes back if the server gave a transaction id to answer.
    if (!method) {
        warn(QStringLiteral("refused a server call of %1").arg(c.name));
        refusedCall.dispatch(c.name);
        if (c.transactionId != 0)
            sendCommand(kCsInvoke, 0,
                        Command{QStringLiteral("_error"),
                                c.transactionId,
                                Value::null(),
                                {info(QStringLiteral("error"), QStringLiteral("NetConnection.Call.Failed"),
                                      QStringLiteral("Method not found (%1).").arg(c.name))}});
        return;
    }
    auto alive = alive_;
    // A copy: the method may drop the table it stands in.
    const ClientTable::Method call = *method;
    const Value answer = call(c.args);
    // The method may have closed or destroyed the connection, so the flag is tested before any
    // member is touched. No answer goes out after that.
    if (!*alive || state_ != State::Connected) return;
    if (c.transactionId != 0)
        sendCommand(kCsInvoke, 0, Command{QStringLiteral("_result"), c.transactionId, Value::null(), {answer}});
}

// Messages for a name without a living object are ignored. The locked pointer keeps the object
// alive through all events of the message.
void NetConnection::handleSharedObject(const SharedObjectMessage& m) {
    auto it = sharedObjects_.find(m.name);
    if (it == sharedObjects_.end()) return;
    auto so = it->second.lock();
    if (!so) return;
    // Set before the events are dispatched, so a handler that sends from here already uses the new
    // version.
    so->version_ = m.version;
    auto alive = alive_;
    for (const auto& e : m.events) {
        switch (e.type) {
        case so::UseSuccess: so->inUse_ = true; break;
        case so::Change: so->changed.dispatch(e.entries); break;
        case so::Clear: so->cleared.dispatch(); break;
        case so::Status: so->status.dispatch(e.code, e.level); break;
        case so::SendMessage:
            // As with server calls on the connection, only registered names run, and the method is
            // copied first. There is no transaction id here, so a refusal is signalled locally and
            // not answered.
            if (const auto* method = so->client_.find(e.method)) {
                const ClientTable::Method call = *method;
                call(e.args);
            } else {
                warn(QStringLiteral("refused a shared-object call of %1").arg(e.method));
                refusedCall.dispatch(e.method);
            }
            break;
        default: break;
        }
        if (!*alive || state_ == State::Closed) return;
    }
}

// Returns at once, before the server has given an id; requests made until then are queued. The map
// holds a weak reference, so the caller must keep the pointer. When not connected, the stream
// comes back already detached and its requests do nothing.
std::shared_ptr<NetStream> NetConnection::createStream() {
    auto s = std::make_shared<NetStream>(this);
    if (state_ != State::Connected) {
        s->detach();
        return s;
    }
    const double txn = nextTransaction();
    pendingStreams_[txn] = s;
    sendCommand(kCsInvoke, 0, Command{QStringLiteral("createStream"), txn, Value::null(), {}});
    return s;
}

// Returns the living object of that name if there is one, in which case the persistent argument
// has no effect. An entry whose object is gone is replaced.
std::shared_ptr<SharedObject> NetConnection::sharedObject(const QString& name, bool persistent) {
    auto it = sharedObjects_.find(name);
    if (it != sharedObjects_.end())
        if (auto s = it->second.lock()) return s;
    auto s = std::make_shared<SharedObject>(this, name, persistent);
    sharedObjects_[name] = s;
    return s;
}

void NetConnection::sendStreamCommand(std::uint32_t streamId, const QString& name, const std::vector<Value>& args) {
    sendCommand(kCsStream, streamId, Command{name, 0, Value::null(), args});
}

// ---- NetStream ---------------------------------------------------------------------------

void NetStream::whenReady(std::function<void()> f) {
    // Requests on a closed or detached stream are dropped. With an id they run at once; otherwise
    // they wait in call order for setId.
    if (closed_ || !nc_) return;
    if (id_ != 0)
        f();
    else
        queued_.push_back(std::move(f));
}

void NetStream::setId(std::uint32_t id) {
    id_ = id;
    // The queue is moved out first, so a request that closes the stream clears queued_ without
    // disturbing this loop. As id_ is already set, new requests run directly instead of being
    // queued.
    auto q = std::move(queued_);
    queued_.clear();
    for (auto& f : q) f();
}

void NetStream::play(const QString& name, double start) {
    // id_ and bufferMs_ are read when the request runs, not when play is called. A
    // setBufferTime(3000) made while waiting for the id therefore already applies to the buffer
    // message sent with play.
    whenReady([this, name, start] {
        nc_->sendStreamCommand(id_, QStringLiteral("play"), {Value::string(name), Value::number(start)});
        nc_->sendMessage(
            Message{kCsControl, 0, msg::UserControl, 0, userControlBody(uc::SetBufferLength, id_, bufferMs_)});
    });
}

void NetStream::receiveAudio(bool on) {
    whenReady([this, on] { nc_->sendStreamCommand(id_, QStringLiteral("receiveAudio"), {Value::boolean(on)}); });
}

void NetStream::receiveVideo(bool on) {
    whenReady([this, on] { nc_->sendStreamCommand(id_, QStringLiteral("receiveVideo"), {Value::boolean(on)}); });
}

// Remembered for a later play as well as sent, so it works in either order.
void NetStream::setBufferTime(std::uint32_t ms) {
    bufferMs_ = ms;
    whenReady([this, ms] {
        nc_->sendMessage(Message{kCsControl, 0, msg::UserControl, 0, userControlBody(uc::SetBufferLength, id_, ms)});
    });
}

void NetStream::publish(const QString& name, const QString& type) {
    whenReady([this, name, type] {
        nc_->sendStreamCommand(id_, QStringLiteral("publish"), {Value::string(name), Value::string(type)});
    });
}

// Unlike the commands, media is not queued: without an id it is dropped, so old frames do not pile
// up and go out late.
void NetStream::sendAudio(std::uint32_t timestamp, const QByteArray& body) {
    if (!nc_ || id_ == 0 || closed_) return;
    nc_->sendMessage(Message{kCsAudio, timestamp, msg::Audio, id_, body});
}

void NetStream::sendVideo(std::uint32_t timestamp, const QByteArray& body) {
    if (!nc_ || id_ == 0 || closed_) return;
    nc_->sendMessage(Message{kCsVideo, timestamp, msg::Video, id_, body});
}

// Data goes out as AMF0 with timestamp 0, whatever encoding the link uses.
void NetStream::sendData(const QString& name, const std::vector<Value>& values) {
    if (!nc_ || id_ == 0 || closed_) return;
    nc_->sendMessage(
        Message{kCsData, 0, msg::DataAmf0, id_, encodeData(DataMessage{name, values}, ObjectEncoding::Amf0)});
}

// Requests still queued are discarded. Without an id the server is told nothing, as there is no
// number to name the stream by.
void NetStream::close() {
    if (closed_) return;
    closed_ = true;
    queued_.clear();
    if (!nc_ || id_ == 0) return;
    nc_->sendStreamCommand(id_, QStringLiteral("closeStream"), {});
    // closeStream travels on the stream itself, while deleteStream goes on stream 0 and names the
    // id as an argument. The map entry goes last, and media arriving afterwards finds no stream.
    nc_->sendCommand(kCsInvoke, 0, Command{QStringLiteral("deleteStream"), 0, Value::null(), {Value::number(id_)}});
    nc_->streams_.erase(id_);
}

// ---- SharedObject ------------------------------------------------------------------------

void SharedObject::sendEvent(std::uint8_t type) {
    if (!nc_ || !nc_->connected()) return;
    SharedObjectMessage m;
    m.name = name_;
    m.version = version_;
    m.persistent = persistent_;
    SharedObjectEvent e;
    e.type = type;
    m.events.push_back(e);
    const bool amf3 = nc_->objectEncoding() == ObjectEncoding::Amf3;
    nc_->sendMessage(Message{kCsInvoke, 0, amf3 ? msg::SharedObjectAmf3 : msg::SharedObjectAmf0, 0,
                             encodeSharedObject(m, amf3 ? ObjectEncoding::Amf3 : ObjectEncoding::Amf0)});
}

// Only asks for the object; inUse_ becomes true when the server answers with UseSuccess.
void SharedObject::connect() { sendEvent(so::Use); }

void SharedObject::close() {
    sendEvent(so::Release);
    // Cleared without waiting for the server, and also when there was no link to send the release
    // on.
    inUse_ = false;
}

}  // namespace qv::rtmp
