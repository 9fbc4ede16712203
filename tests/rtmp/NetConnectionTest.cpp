// The connection against the scripted fake server: connect, calls, server calls, shared
// objects, streams, broken streams.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QTcpServer>

#include "qv/rtmp/NetConnection.h"
#include "support/FakeRtmpServer.h"

using namespace qv::rtmp;

namespace {
// Text that is not valid JSON gives an empty object without any error, so a typo in a script
// leaves the fake server with no instructions.
QJsonObject parse(const char* json) { return QJsonDocument::fromJson(json).object(); }

// Both lists grow together, so the same index in each belongs to one status event.
struct Statuses {
    std::vector<QString> codes;
    std::vector<QString> descriptions;
    void attach(NetConnection& nc) {
        // The handler holds a pointer to this object, which therefore has to stay at the same
        // address while the connection can emit.
        nc.status.add([this](const Value& v) {
            codes.push_back(v.member("code").toString());
            descriptions.push_back(v.member("description").toString());
        });
    }
    bool has(const QString& c) const { return std::find(codes.begin(), codes.end(), c) != codes.end(); }
};

// Attaches before connecting so that the first status can't be missed. It returns true only if
// that first status is success; a timeout or any other code gives false. A second call with the
// same pair would attach twice and record each status twice.
bool connectTo(NetConnection& nc, Statuses& st, const FakeRtmpServer& srv, const std::vector<Value>& args = {}) {
    st.attach(nc);
    nc.connect(srv.uri(), args);
    return waitFor([&] { return !st.codes.empty(); }) && st.codes.front() == "NetConnection.Connect.Success";
}
}  // namespace

TEST(NetConnection, ConnectSendsCommandObjectAndPositionalArguments) {
    FakeRtmpServer srv;
    ASSERT_GT(srv.port(), 0);
    NetConnection nc;
    Statuses st;
    ASSERT_TRUE(connectTo(nc, st, srv, {Value::string("Ann"), Value::undefined(), Value::boolean(false)}));
    EXPECT_TRUE(nc.connected());

    auto log = srv.log();
    ASSERT_FALSE(log.isEmpty());
    // The handshake is logged ahead of any command. Our version byte has to be 3, and our last
    // handshake part has to repeat what the server sent.
    EXPECT_EQ(log[0]["type"], "handshake");
    EXPECT_EQ(log[0]["version"].toInt(), 3);
    EXPECT_TRUE(log[0]["c2_echoes_s1"].toBool());

    auto c = srv.commands("connect");
    ASSERT_EQ(c.size(), 1);
    EXPECT_FALSE(c[0]["amf3"].toBool());  // connect itself is AMF0
    EXPECT_EQ(c[0]["txn"].toInt(), 1);
    // The fake server logs an object as a list of [name, value] pairs, because QJsonObject sorts
    // its keys. The map is for looking up values and the list keeps the order on the wire.
    const QJsonArray members = c[0]["cmdobj"].toObject()["$object"].toArray();
    QJsonObject cmd;
    QStringList order;
    for (const auto& m : members) {
        cmd[m.toArray()[0].toString()] = m.toArray()[1];
        order << m.toArray()[0].toString();
    }
    EXPECT_EQ(cmd["app"], "conference/room1");
    EXPECT_EQ(cmd["tcUrl"], srv.uri());
    EXPECT_EQ(cmd["objectEncoding"].toInt(), 3);
    EXPECT_EQ(order.first(), "app");
    // Undefined is logged as its own marker, so an argument that turned into null would fail here.
    // The array is wrapped in an object because parse() returns objects.
    EXPECT_EQ(c[0]["args"].toArray(), parse(R"({"a":["Ann",{"$undefined":true},false]})")["a"].toArray());
}

TEST(NetConnection, ObjectEncodingIsASettingOfTheConnection) {
    FakeRtmpServer srv(parse(R"({"replies":{"echo":{"result":1}}})"));
    NetConnection nc;
    // Set before connect, since the value is announced in the connect command.
    nc.setObjectEncoding(ObjectEncoding::Amf0);
    Statuses st;
    ASSERT_TRUE(connectTo(nc, st, srv));
    nc.call("echo", Responder{}, {Value::object({{"k", Value::string("v")}})});
    ASSERT_TRUE(srv.waitForCommand("echo"));
    auto c = srv.commands("connect");
    // Takes the last member of the command object and then the value of its [name, value] pair, so
    // this also requires objectEncoding to be written last. 0 stands for AMF0.
    EXPECT_EQ(c[0]["cmdobj"].toObject()["$object"].toArray().last().toArray()[1].toInt(), 0);
    EXPECT_FALSE(srv.commands("echo")[0]["amf3"].toBool());
}

TEST(NetConnection, RejectedConnectReportsOnceAndCloses) {
    FakeRtmpServer srv(parse(R"({"connect":{"accept":false}})"));
    NetConnection nc;
    Statuses st;
    st.attach(nc);
    nc.connect(srv.uri(), {});
    ASSERT_TRUE(waitFor([&] { return !st.codes.empty(); }));
    // Leaves time for a second status, such as one caused by the link closing after the rejection;
    // the exact comparison below would show it.
    spin(200);
    EXPECT_EQ(st.codes, std::vector<QString>{"NetConnection.Connect.Rejected"});
    EXPECT_EQ(nc.state(), NetConnection::State::Closed);
}

TEST(NetConnection, NoServerMeansConnectFailed) {
    // Listening on port 0 makes the system pick a free port. Once the probe is closed nothing
    // listens there, so the connection attempt is refused.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    NetConnection nc;
    Statuses st;
    st.attach(nc);
    nc.connect(QStringLiteral("rtmp://127.0.0.1:%1/app").arg(port), {});
    ASSERT_TRUE(waitFor([&] { return !st.codes.empty(); }));
    EXPECT_EQ(st.codes, std::vector<QString>{"NetConnection.Connect.Failed"});
}

TEST(NetConnection, BadUrisThrowArgumentErrors) {
    NetConnection nc;
    // In order: empty, wrong scheme, no host, no scheme at all, and a port above 65535.
    for (const char* uri : {"", "http://127.0.0.1/app", "rtmp:///app", "not a uri", "rtmp://127.0.0.1:99999/a"}) {
        SCOPED_TRACE(uri);
        EXPECT_THROW(nc.connect(uri, {}), ArgumentError);
    }
    // A refused address has to throw before anything changes, so the same connection can still be
    // used.
    EXPECT_EQ(nc.state(), NetConnection::State::Idle);
    auto e = parseRtmpUri("rtmp://host.example/app/inst");
    // 1935 is the RTMP default when the address names no port. The app keeps everything after the
    // host, the instance part included.
    EXPECT_EQ(e.port, 1935);
    EXPECT_EQ(e.app, "app/inst");
}

// The two calls differ in outcome, so a reply handed to the wrong responder would show up as the
// wrong text.
TEST(NetConnection, RemoteCallsGetResultsAndFaultsByTransaction) {
    FakeRtmpServer srv(parse(R"({"replies":{
        "ok.call":{"result":"fine"},
        "bad.call":{"fault":{"level":"error","code":"Bad.Call","description":"no"}}}})"));
    NetConnection nc;
    Statuses st;
    ASSERT_TRUE(connectTo(nc, st, srv));
    std::vector<QString> got;
    nc.call("bad.call",
            Responder{[&](const Value& v) { got.push_back("result " + v.text()); },
                      [&](const Value& f) { got.push_back("fault " + f.member("code").toString()); }},
            {});
    nc.call("ok.call",
            Responder{[&](const Value& v) { got.push_back("result " + v.text()); },
                      [&](const Value& f) { got.push_back("fault " + f.text()); }},
            {Value::object({{"b", Value::integer(2)}, {"a", Value::string("x")}})});
    // With no responder the command goes out with transaction 0, which tells the server that no
    // reply is expected; the log confirms this below.
    nc.call("no.answer", nullptr, {});
    ASSERT_TRUE(waitFor([&] { return got.size() == 2; }));
    EXPECT_EQ(got, (std::vector<QString>{"fault Bad.Call", "result fine"}));

    ASSERT_TRUE(srv.waitForCommand("no.answer"));
    auto ok = srv.commands("ok.call");
    // Unlike connect, later commands use the AMF3 message form, as the default encoding asks.
    EXPECT_TRUE(ok[0]["amf3"].toBool());
    // The members keep the order b, a in which they were given, and the integer 2 stays an
    // integer: "$int" marks it, where a double would be logged as a plain number.
    EXPECT_EQ(QJsonDocument(ok[0]["args"].toArray()).toJson(QJsonDocument::Compact),
              R"([{"$object":[["b",{"$int":2}],["a","x"]]}])");
    EXPECT_EQ(srv.commands("no.answer")[0]["txn"].toInt(), 0);
    // Replies are matched by transaction id, so two calls that wait for replies must not share
    // one.
    EXPECT_NE(srv.commands("bad.call")[0]["txn"].toInt(), srv.commands("ok.call")[0]["txn"].toInt());
}

TEST(NetConnection, ServerCallsReachOnlyListedMethods) {
    FakeRtmpServer srv(parse(R"({"after_connect":[
        {"invoke":"onMessageFromServer","args":[null,"hello",{"msg":"{}"}],"txn":7},
        {"invoke":"secretMethod","args":[null,1],"txn":8},
        {"invoke":"onMessageFromServer","args":[null,"amf3 too",{"n":{"$int":5}}],"amf3":true}]})"));
    NetConnection nc;
    std::vector<QString> calls, refused;
    // The null that leads each script argument list reaches the handler as args[0], so the text is
    // at 1 and the object at 2.
    nc.client().add("onMessageFromServer", [&](const std::vector<Value>& args) {
        calls.push_back(args.size() >= 2
                            ? args[1].toString() + "|" + args[2].member("msg").text() + args[2].member("n").text()
                            : "?");
        return Value::string("thanks");
    });
    nc.refusedCall.add([&](const QString& n) { refused.push_back(n); });
    Statuses st;
    ASSERT_TRUE(connectTo(nc, st, srv));
    ASSERT_TRUE(waitFor([&] { return calls.size() == 2 && refused.size() == 1; }));
    // A member that is missing reads as "undefined". The first call has msg "{}" but no n, giving
    // "{}undefined"; the second has n = 5 but no msg, giving "undefined5".
    EXPECT_EQ(calls, (std::vector<QString>{"hello|{}undefined", "amf3 too|undefined5"}));
    EXPECT_EQ(refused, std::vector<QString>{"secretMethod"});
    // An unlisted method is answered with an error under the caller's transaction, 8, so the
    // server is not left waiting.
    ASSERT_TRUE(srv.waitForCommand("_error"));
    ASSERT_TRUE(srv.waitForCommand("_result"));
    EXPECT_EQ(srv.commands("_result")[0]["txn"].toInt(), 7);
    // What the handler returns becomes the result sent for transaction 7.
    EXPECT_EQ(srv.commands("_result")[0]["args"].toArray()[0], "thanks");
    EXPECT_EQ(srv.commands("_error")[0]["txn"].toInt(), 8);
    EXPECT_EQ(st.codes.size(), 1u);  // a refused call is no status event
}

TEST(NetConnection, SharedObjectSendEventsReachItsClient) {
    FakeRtmpServer srv(parse(R"({"on_use":{"room-deskSO":[
        {"so_send":"room-deskSO","method":"startViewing","args":[640,480]},
        {"so_send":"room-deskSO","method":"notListed","args":[]}]}})"));
    NetConnection nc;
    Statuses st;
    ASSERT_TRUE(connectTo(nc, st, srv));
    auto so = nc.sharedObject("room-deskSO");
    std::vector<double> size;
    std::vector<QString> refused;
    // The handler is listed before so->connect(), because the server sends its events as soon as
    // it sees the use request.
    so->client().add("startViewing", [&](const std::vector<Value>& a) {
        for (const auto& v : a) size.push_back(v.toNumber());
        return Value();
    });
    // Refusals inside a shared object are reported by the connection, not by the object.
    nc.refusedCall.add([&](const QString& n) { refused.push_back(n); });
    so->connect();
    ASSERT_TRUE(waitFor([&] { return !size.empty() && !refused.empty(); }));
    EXPECT_EQ(size, (std::vector<double>{640, 480}));
    EXPECT_EQ(refused, std::vector<QString>{"notListed"});
    EXPECT_TRUE(so->inUse());
    so->close();
    // Waits for both of our messages, the one from connect() and the one from close(), because the
    // release is still on its way when close() returns.
    ASSERT_TRUE(waitFor([&] {
        int n = 0;
        for (const auto& e : srv.log())
            if (e["type"] == "shared_object") ++n;
        return n == 2;
    }));
    QList<int> events;
    for (const auto& e : srv.log())
        if (e["type"] == "shared_object") {
            EXPECT_EQ(e["name"], "room-deskSO");
            EXPECT_TRUE(e["amf3"].toBool());
            // Takes the first event type of each message; the order of the log is the order of
            // sending.
            events << e["events"].toArray()[0].toInt();
        }
    EXPECT_EQ(events, (QList<int>{1, 2}));  // use, release
}

TEST(NetConnection, StreamsPublishAndPlayWithStatusCodes) {
    FakeRtmpServer srv;
    NetConnection nc;
    Statuses st;
    ASSERT_TRUE(connectTo(nc, st, srv));
    auto pub = nc.createStream();
    std::vector<QString> codes;
    pub->status.add([&](const Value& v) { codes.push_back(v.member("code").toString()); });
    pub->publish("cam1");  // queued until the stream id is known
    ASSERT_TRUE(waitFor([&] { return !codes.empty(); }));
    EXPECT_EQ(codes[0], "NetStream.Publish.Start");
    // Ids are given out in order, so this stream is 1 and the one created below is 2. The checks
    // on the log rely on that.
    EXPECT_EQ(pub->id(), 1u);
    pub->sendAudio(0, QByteArray(10, char(0xB2)));
    // 5000 bytes is more than the 4096-byte chunk size we announce, so this body has to be split
    // and put together again to be logged at its full size.
    pub->sendVideo(40, QByteArray(5000, char(0x17)));

    auto play = nc.createStream();
    // These calls come right after createStream(), before the id can be known, so they have to be
    // kept and sent once it is.
    play->setBufferTime(500);
    play->receiveVideo(false);
    play->play("other");
    ASSERT_TRUE(srv.waitForCommand("play"));
    ASSERT_TRUE(srv.waitForCommand("receiveVideo"));
    // Closing sends two commands: closeStream on the stream itself and deleteStream with the id as
    // its argument. Waiting for both before reading the log also ensures that the media sent
    // earlier has been logged.
    pub->close();
    ASSERT_TRUE(srv.waitForCommand("deleteStream"));
    ASSERT_TRUE(srv.waitForCommand("closeStream"));

    int audio = 0, video = 0, bufferLength = 0;
    for (const auto& e : srv.log()) {
        if (e["type"] == "audio" && e["size"].toInt() == 10) ++audio;
        if (e["type"] == "video" && e["size"].toInt() == 5000 && e["ts"].toInt() == 40) ++video;
        // Set Buffer Length: event 3, stream 2, 500 ms.
        if (e["type"] == "control" && e["msg"].toInt() == 4 && e["body"] == "000300000002000001f4") ++bufferLength;
    }
    EXPECT_EQ(audio, 1);
    EXPECT_EQ(video, 1);
    EXPECT_EQ(bufferLength, 2);  // when asked, and again with play
    EXPECT_EQ(srv.commands("play")[0]["stream"].toInt(), 2);
    EXPECT_EQ(srv.commands("play")[0]["args"].toArray()[0], "other");
    EXPECT_EQ(srv.commands("deleteStream")[0]["args"].toArray()[0].toInt(), 1);
    EXPECT_EQ(srv.commands("closeStream")[0]["stream"].toInt(), 1);
}

TEST(NetConnection, PingsAreAnsweredAndWindowsAcknowledged) {
    // A ping request with timestamp 0x123, as raw chunks.
    FakeRtmpServer srv(parse(R"({"after_connect":[{"raw":"02000000000006040000000000060000 0123"}]})"));
    NetConnection nc;
    Statuses st;
    ASSERT_TRUE(connectTo(nc, st, srv));
    // Looks for a control message by its type number and its whole body in hex.
    auto seen = [&](const char* body, int type) {
        for (const auto& e : srv.log())
            if (e["type"] == "control" && e["msg"].toInt() == type && e["body"] == body) return true;
        return false;
    };
    // Event 6 is the ping request and event 7 its answer, which has to return the timestamp 0x123
    // unchanged.
    ASSERT_TRUE(waitFor([&] { return seen("000700000123", 4); }));
    // 0x2625a0 is 2500000 bytes. This check and the next do not wait, so both messages have to be
    // logged by the time the ping answer is.
    EXPECT_TRUE(seen("002625a0", 5));  // our window acknowledgement size after Set Peer Bandwidth
    EXPECT_TRUE(seen("00001000", 1));  // our chunk size
}

TEST(NetConnection, MalformedStreamClosesTheLinkWithAClearStatus) {
    // Each entry gets past the handshake and connect and breaks one layer. In the second, the
    // string claims 5 bytes but the 4-byte body holds one after the length. In the fourth, the
    // name claims 9 bytes and has one.
    const std::vector<const char*> garbage = {
        "c5 00",                                     // type 3 on an unknown chunk stream
        "03 000000 000004 14 00000000 02 00 05 61",  // a command cut short inside its string
        "02 000000 000004 01 00000000 00000000",     // chunk size 0
        "03 000000 000003 13 00000000 00 09 61",     // shared-object header cut short
    };
    for (const char* g : garbage) {
        SCOPED_TRACE(g);
        QString raw = QString::fromLatin1(g).remove(' ');
        // The bytes are sent after the connect reply, so success is the first status and the
        // failure has to be the second.
        QJsonObject script{{"after_connect", QJsonArray{QJsonObject{{"raw", raw}}}}};
        FakeRtmpServer srv(script);
        NetConnection nc;
        Statuses st;
        ASSERT_TRUE(connectTo(nc, st, srv));
        ASSERT_TRUE(waitFor([&] { return st.codes.size() >= 2; }));
        EXPECT_EQ(st.codes[1], "NetConnection.Connect.Closed");
        // The description is what tells bad data apart from an ordinary close, which has the same
        // code.
        EXPECT_TRUE(st.descriptions[1].startsWith("malformed")) << st.descriptions[1].toStdString();
        EXPECT_EQ(nc.state(), NetConnection::State::Closed);
        // Leaves time for a second close report, for instance from the socket going down after we
        // dropped it.
        spin(50);
        EXPECT_EQ(st.codes.size(), 2u);
    }
}

TEST(NetConnection, ServerClosingAndClientClosing) {
    {
        // The script gives no reply to "bye" and closes the link instead, so the close comes from
        // the server's side.
        FakeRtmpServer srv(parse(R"({"replies":{"bye":{"none":true}},"on_call":{"bye":[{"close":true}]}})"));
        NetConnection nc;
        Statuses st;
        ASSERT_TRUE(connectTo(nc, st, srv));
        nc.call("bye", nullptr, {});
        ASSERT_TRUE(waitFor([&] { return st.codes.size() == 2; }));
        EXPECT_EQ(st.codes[1], "NetConnection.Connect.Closed");
    }
    {
        FakeRtmpServer srv;
        NetConnection nc;
        Statuses st;
        ASSERT_TRUE(connectTo(nc, st, srv));
        nc.close();
        // The second close has to do nothing. There is no wait before the check, so the first one
        // must report the status before it returns.
        nc.close();
        EXPECT_EQ(st.codes, (std::vector<QString>{"NetConnection.Connect.Success", "NetConnection.Connect.Closed"}));
    }
}

TEST(NetConnection, ConnectionMayBeDestroyedFromItsOwnCallbacks) {
    FakeRtmpServer srv(parse(R"({"after_connect":[
        {"invoke":"onMessageFromServer","args":[null,"a",{}]},
        {"invoke":"onMessageFromServer","args":[null,"b",{}]}]})"));
    auto nc = std::make_unique<NetConnection>();
    int calls = 0;
    nc->client().add("onMessageFromServer", [&](const std::vector<Value>&) {
        ++calls;
        // Destroys the connection while it is still delivering this call. The handler touches none
        // of its captures after this, and the connection must not use its own members once the
        // handler returns.
        nc.reset();
        return Value();
    });
    nc->connect(srv.uri(), {});
    ASSERT_TRUE(waitFor([&] { return calls > 0; }));
    // The call with "b" may already have been received together with the first; this gives it time
    // to arrive wrongly.
    spin(100);
    EXPECT_EQ(calls, 1);
}

TEST(NetConnection, AggregateMessagesAreSplitIntoTheirTags) {
    // Right after play: one aggregate at 1000 ms holding an audio tag at 100 and a video tag at
    // 110, so they arrive at 1000 and 1010.
    FakeRtmpServer srv(parse(R"({"on_call":{"play":[{"raw":
        "060003e800002116010000000800000200006400000000af010000000d0900000100006e00000000170000000c"}]}})"));
    NetConnection nc;
    Statuses st;
    ASSERT_TRUE(connectTo(nc, st, srv));
    // The raw message is addressed to message stream 1, so this has to be the first stream
    // created.
    auto s = nc.createStream();
    std::vector<std::pair<std::uint32_t, QByteArray>> audio, video;
    s->audio.add([&](std::uint32_t ts, const QByteArray& b) { audio.emplace_back(ts, b); });
    s->video.add([&](std::uint32_t ts, const QByteArray& b) { video.emplace_back(ts, b); });
    s->play("agg");
    ASSERT_TRUE(waitFor([&] { return !audio.empty() && !video.empty(); }));
    EXPECT_EQ(audio[0].first, 1000u);
    EXPECT_EQ(audio[0].second.toHex(), "af01");
    // The first tag's time is the base and maps to the aggregate's own time: 1000 + (110 - 100) =
    // 1010. Using tag times as they stand would give 110, and adding them without the base 1110.
    EXPECT_EQ(video[0].first, 1010u);
    EXPECT_EQ(video[0].second.toHex(), "17");
}

TEST(NetConnection, AcknowledgesEachWindowOfBytes) {
    // A window of 1000 bytes, then 3000 bytes of calls.
    const QString big(1000, QLatin1Char('x'));
    // A window acknowledgement size message, type 5, whose body 0x3e8 is 1000.
    QJsonArray actions{QJsonObject{{"raw",
                                    "02000000000004050000000000"
                                    "0003e8"}}};
    for (int i = 0; i < 3; ++i) actions.append(QJsonObject{{"invoke", "onBWDone"}, {"args", QJsonArray{big}}});
    // A short fourth call marks the end, so a count of 4 means all of the long ones have been
    // received.
    actions.append(QJsonObject{{"invoke", "onBWDone"}, {"args", QJsonArray{"last"}}});
    FakeRtmpServer srv(QJsonObject{{"after_connect", actions}});
    NetConnection nc;
    int calls = 0;
    nc.client().add("onBWDone", [&](const std::vector<Value>&) {
        ++calls;
        return Value();
    });
    Statuses st;
    ASSERT_TRUE(connectTo(nc, st, srv));
    ASSERT_TRUE(waitFor([&] { return calls == 4; }));
    std::vector<std::uint32_t> acks;
    ASSERT_TRUE(waitFor([&] {
        // Each try reads the whole log again, so the list is emptied first to avoid counting
        // entries twice.
        acks.clear();
        for (const auto& e : srv.log())
            if (e["type"] == "control" && e["msg"].toInt() == 3)
                acks.push_back(e["body"].toString().toUInt(nullptr, 16));
        return !acks.empty();
    }));
    // Each acknowledgement counts every byte received so far, the handshake included.
    EXPECT_GT(acks.back(), 1u + 2 * 1536 + 3000);
    // The values are running totals, so neighbours have to differ by at least one window; a
    // smaller step would mean acknowledging too often.
    for (std::size_t i = 1; i < acks.size(); ++i) EXPECT_GE(acks[i] - acks[i - 1], 1000u);
}

TEST(NetConnection, TheConnectOutcomeIsReportedOnceWhateverTheServerRepeats) {
    // After its connect reply the server announces success again, as a status event and as a
    // second reply to the connect transaction; other status events still come through.
    FakeRtmpServer srv(parse(R"({"after_connect":[
        {"invoke":"onStatus","args":[{"level":"status","code":"NetConnection.Connect.Success"}]},
        {"invoke":"_result","txn":1,"args":[{"level":"status","code":"NetConnection.Connect.Success"}]},
        {"invoke":"onStatus","args":[{"level":"status","code":"Some.Server.Notice"}]}]})"));
    NetConnection nc;
    Statuses st;
    ASSERT_TRUE(connectTo(nc, st, srv));
    // The notice is the last thing the server sends, so once it shows up both repeated successes
    // have already been handled.
    ASSERT_TRUE(waitFor([&] { return st.has("Some.Server.Notice"); }));
    spin(100);
    EXPECT_EQ(st.codes, (std::vector<QString>{"NetConnection.Connect.Success", "Some.Server.Notice"}));
    // The repeats must not disturb the open connection either.
    EXPECT_TRUE(nc.connected());
}
