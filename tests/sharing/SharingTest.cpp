// The two sharing links and the screen-share service: the receiver's message table on a link
// without a transport, and the links, calls and call-backs against the fake RTMP server.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/connection/BaseConnection.h"
#include "core/connection/DeskshareConnection.h"
#include "core/connection/ScreenshareConnection.h"
#include "core/services/IScreenshareService.h"
#include "core/services/ScreenshareMessageReceiver.h"
#include "core/services/ScreenshareService.h"
#include "model/ConferenceParameters.h"
#include "model/UserSession.h"
#include "support/FakeRtmpServer.h"
#include "support/Wait.h"

// Googletest finds this printer by argument-dependent lookup, so it has to sit in QString's own
// global namespace. Inside the unnamed namespace below it would not be found, and failed
// comparisons would no longer show the text in quotes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Takes the real service's place behind the receiver: a pong is written down with its session and
// timestamp, in call order, and nothing is sent. The set-up is empty because the fixture builds
// the receiver itself.
class RecordingService : public IScreenshareService {
public:
    qv::Signal<QString>& sendMessageOnSuccessSignal() override { return ok; }
    qv::Signal<QString>& sendMessageOnFailureSignal() override { return failed; }
    void setupMessageSenderReceiver() override {}
    void sendPong(const QString& session, double timestamp) override { pongs.emplace_back(session, timestamp); }
    std::vector<std::pair<QString, double>> pongs;
    qv::Signal<QString> ok, failed;
};

// Packs a message the way the receiver expects it: the whole record as compact JSON text under the
// one key "msg". A field that with() removed is therefore really missing from the text.
QVariantMap body(const QJsonObject& msg) {
    return {{QStringLiteral("msg"), QString::fromUtf8(QJsonDocument(msg).toJson(QJsonDocument::Compact))}};
}

// The share fields of a link, as one text.
QString state(const IDeskshareConnection& l) {
    // Unset and empty values read differently here. A size that was never set prints "-" while a
    // size of 0 prints "0", so "idle -x-" and "streaming 0x0" are distinct; a null string prints
    // "none" while an empty one prints nothing.
    return QStringLiteral("%1 %2x%3 stream=%4 url=%5 session=%6")
        .arg(l.isStreaming() ? "streaming" : "idle")
        .arg(l.streamWidth() ? QString::number(*l.streamWidth()) : QStringLiteral("-"))
        .arg(l.streamHeight() ? QString::number(*l.streamHeight()) : QStringLiteral("-"))
        .arg(l.streamId().isNull() ? QStringLiteral("none") : l.streamId())
        .arg(l.url().isNull() ? QStringLiteral("none") : l.url())
        .arg(l.session().isNull() ? QStringLiteral("none") : l.session());
}

// A screen-share link without a transport in the session, a receiver on it and the signals it
// fired.
struct ReceiverFixture {
    // Declaration order matters: the receiver is built from the session and keeps working with the
    // service, so both come before it and are destroyed after it.
    std::shared_ptr<UserSession> session = std::make_shared<UserSession>();
    std::shared_ptr<ScreenshareConnection> link = std::make_shared<ScreenshareConnection>();
    RecordingService service;
    ScreenshareMessageReceiver receiver{session};
    std::vector<bool> streaming;

    ReceiverFixture() {
        // The receiver was built before the session had a link, so it cannot have taken the link
        // in its constructor. The tests depend on it reaching the link that is put into the
        // session here.
        session->setDeskshareConnection(link);
        receiver.setService(&service);
        link->isStreamingSignal().add([this](bool s) { streaming.push_back(s); });
    }
    // Runs before the members are destroyed, so the session lets go of the link while the receiver
    // and the recording service still exist.
    ~ReceiverFixture() { session->setDeskshareConnection(nullptr); }
    // A share running as session "s1" of stream "old" at 640x480.
    void running() {
        link->setStreamWidth(640);
        link->setStreamHeight(480);
        link->setStreamId(QStringLiteral("old"));
        link->setUrl(QStringLiteral("rtmp://old"));
        link->setSession(QStringLiteral("s1"));
        link->setIsStreaming(true);
        // Setting the flag above fired the signal too. Clearing the list leaves only the signals
        // that the message under test causes.
        streaming.clear();
    }
};

// Complete as a start message. The response to the sharing request needs a "sharing" field as
// well, which the rows add through with().
const QJsonObject kShare{
    {"streamId", "scr-1"}, {"width", 1280}, {"height", 720}, {"url", "rtmp://h/screenshare"}, {"session", "s2"}};
// Returns a changed copy, so the shared constants stay as they are and calls can be nested.
// Undefined takes the key out, while Null leaves it in with a null value; the rows use this to
// tell a missing field from a null one.
QJsonObject with(QJsonObject o, const QString& key, const QJsonValue& v) {
    if (v.isUndefined())
        o.remove(key);
    else
        o.insert(key, v);
    return o;
}

}  // namespace

// Each row gets a fresh fixture, delivers one message and compares the link's fields, the flag
// signals and the pongs. The link has no transport, so the effects are there as soon as onMessage
// returns and nothing has to be waited for.
TEST(ScreenshareMessageReceiver, MessagesAndTheirEffectOnTheLink) {
    const QString idle = QStringLiteral("idle -x- stream=none url=none session=none");
    const QString old = QStringLiteral("streaming 640x480 stream=old url=rtmp://old session=s1");
    const QString shared = QStringLiteral("streaming 1280x720 stream=scr-1 url=rtmp://h/screenshare session=s2");
    // A stop turns off the flag alone: size, stream, url and session keep the values of the share
    // that ended.
    const QString stopped = QStringLiteral("idle 640x480 stream=old url=rtmp://old session=s1");
    // The timestamp is in the range of a millisecond clock: too big for 32 bits, yet held exactly
    // by a double. A handler that narrowed it to an int would fail the ping row.
    const QJsonObject ping{{"meetingId", "theirs"}, {"session", "s1"}, {"timestamp", 1767000000123.0}};
    const QJsonObject stop{{"session", "s1"}, {"reason", "stopped"}};
    struct Row {
        const char* what;
        bool running;  // a share of session "s1" runs before the message
        const char* name;
        QJsonObject msg;
        QString after;
        // The trailing underscore keeps the name clear of Qt's "signals" keyword macro.
        std::vector<bool> signals_;
        // Rows that leave this out get an empty list, which means that no pong may be sent.
        std::vector<std::pair<QString, double>> pongs;
    };
    // The rows fix how loosely fields are read. "sharing" goes by truthiness: true, 1 and "yes"
    // share, while false, 0 and "" do not. A required field must be present but may be null, so a
    // null url starts a share and a missing one does not. A number is accepted as session text (42
    // becomes "42"), a record as stream id is refused. A width sent as text counts as 0, yet a
    // timestamp sent as "17.5" is converted, and "soon" gets no pong.
    const std::vector<Row> rows = {
        {"response: sharing", false, "isSharingScreenRequestResponse", with(kShare, "sharing", true), shared, {true}},
        {"response: sharing as a number",
         false,
         "isSharingScreenRequestResponse",
         with(kShare, "sharing", 1),
         shared,
         {true}},
        {"response: sharing as a text",
         false,
         "isSharingScreenRequestResponse",
         with(kShare, "sharing", "yes"),
         shared,
         {true}},
        {"response: not sharing leaves a share running",
         true,
         "isSharingScreenRequestResponse",
         with(kShare, "sharing", false),
         old,
         {}},
        {"response: 0 is not sharing", false, "isSharingScreenRequestResponse", with(kShare, "sharing", 0), idle, {}},
        {"response: the empty text is not sharing",
         false,
         "isSharingScreenRequestResponse",
         with(kShare, "sharing", ""),
         idle,
         {}},
        {"response: without session",
         false,
         "isSharingScreenRequestResponse",
         with(with(kShare, "sharing", true), "session", QJsonValue::Undefined),
         idle,
         {}},
        {"start", true, "screenShareStartedMessage", kShare, shared, {true}},
        {"start: without url",
         false,
         "screenShareStartedMessage",
         with(kShare, "url", QJsonValue::Undefined),
         idle,
         {}},
        {"start: a null url is present",
         false,
         "screenShareStartedMessage",
         with(kShare, "url", QJsonValue::Null),
         QStringLiteral("streaming 1280x720 stream=scr-1 url=none session=s2"),
         {true}},
        {"start: a width that is a text is 0",
         false,
         "screenShareStartedMessage",
         with(kShare, "width", "1280"),
         QStringLiteral("streaming 0x720 stream=scr-1 url=rtmp://h/screenshare session=s2"),
         {true}},
        {"start: a session that is a number",
         false,
         "screenShareStartedMessage",
         with(kShare, "session", 42),
         QStringLiteral("streaming 1280x720 stream=scr-1 url=rtmp://h/screenshare session=42"),
         {true}},
        {"start: a stream id that is a record",
         false,
         "screenShareStartedMessage",
         with(kShare, "streamId", QJsonObject{{"a", 1}}),
         idle,
         {}},
        {"stop: the running session", true, "screenShareStoppedMessage", stop, stopped, {false}},
        {"stop: another session", true, "screenShareStoppedMessage", with(stop, "session", "s9"), old, {}},
        {"stop: without reason",
         true,
         "screenShareStoppedMessage",
         with(stop, "reason", QJsonValue::Undefined),
         old,
         {}},
        {"stop: a null reason is present",
         true,
         "screenShareStoppedMessage",
         with(stop, "reason", QJsonValue::Null),
         stopped,
         {false}},
        {"ping: the running session", true, "screenShareClientPingMessage", ping, old, {}, {{"s1", 1767000000123.0}}},
        {"ping: another session", true, "screenShareClientPingMessage", with(ping, "session", "s9"), old, {}},
        {"ping: without timestamp",
         true,
         "screenShareClientPingMessage",
         with(ping, "timestamp", QJsonValue::Undefined),
         old,
         {}},
        {"ping: without meetingId",
         true,
         "screenShareClientPingMessage",
         with(ping, "meetingId", QJsonValue::Undefined),
         old,
         {}},
        {"ping: a timestamp that is a numeric text",
         true,
         "screenShareClientPingMessage",
         with(ping, "timestamp", "17.5"),
         old,
         {},
         {{"s1", 17.5}}},
        {"ping: a timestamp that is no number",
         true,
         "screenShareClientPingMessage",
         with(ping, "timestamp", "soon"),
         old,
         {}},
        {"another name", true, "screenShareSomethingElse", kShare, old, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ReceiverFixture f;
        if (row.running) f.running();
        // The name picks the handler. The last row sends a full share under an unknown name and
        // expects the running share to stay untouched.
        f.receiver.onMessage(QString::fromLatin1(row.name), body(row.msg));
        EXPECT_EQ(state(*f.link), row.after);
        EXPECT_EQ(f.streaming, row.signals_);
        EXPECT_EQ(f.service.pongs, row.pongs);
    }
}

// Two texts must match exactly, so "S1" is not "s1" and "42" is not "42.0". A number is compared
// by value with the stored text: 42 matches "42.0" and " 42 ", and 0 matches the empty text. Null
// matches only a link that has no session, not one whose session is empty.
TEST(ScreenshareMessageReceiver, SessionsCompareAsTheServerComparesThem) {
    struct Row {
        QJsonValue sent;
        const char* stored;  // nullptr: no session
        bool stops;
    };
    const std::vector<Row> rows = {
        {"s1", "s1", true},   {"S1", "s1", false},           {42, "42", true}, {42, "42.0", true},
        {42, " 42 ", true},   {"42", "42.0", false},         {0, "", true},    {QJsonValue::Null, nullptr, true},
        {"", nullptr, false}, {QJsonValue::Null, "", false},
    };
    for (const auto& row : rows) {
        // A JSON document holds only an array or an object at its top, so the single value is
        // wrapped in a list; a trace reads like [42] vs 42.0.
        SCOPED_TRACE(QJsonDocument(QJsonArray{row.sent}).toJson(QJsonDocument::Compact).toStdString() + " vs " +
                     (row.stored ? row.stored : "none"));
        ReceiverFixture f;
        f.running();
        // Replaces the "s1" of running() after the share has started, so the flag is on whichever
        // session the row stores. A null pointer becomes a null string, which is no session,
        // unlike "".
        f.link->setSession(row.stored ? QString::fromLatin1(row.stored) : QString());
        f.receiver.onMessage(QStringLiteral("screenShareStoppedMessage"),
                             body(QJsonObject{{"session", row.sent}, {"reason", "x"}}));
        // A match shows as exactly one false; a mismatch must fire nothing at all.
        EXPECT_EQ(f.streaming, row.stops ? std::vector<bool>{false} : std::vector<bool>{});
    }
}

// Covers a body without "msg", text that does not parse, JSON that is a list and a "msg" that is a
// number. None of them yields a record, so no handler may accept it.
TEST(ScreenshareMessageReceiver, BodiesThatAreNoMessageChangeNothing) {
    const std::vector<std::pair<const char*, QVariantMap>> rows = {
        {"no msg", {{QStringLiteral("streamId"), QStringLiteral("x")}}},
        {"msg not JSON", {{QStringLiteral("msg"), QStringLiteral("{streamId:")}}},
        {"msg a list", {{QStringLiteral("msg"), QStringLiteral("[1,2]")}}},
        {"msg a number", {{QStringLiteral("msg"), 7}}},
    };
    for (const auto& [what, b] : rows) {
        SCOPED_TRACE(what);
        ReceiverFixture f;
        f.running();
        // Goes through the names of the receiver's own table, so a handler added later is tested
        // here without a change. It calls handle() because that reports whether the message was
        // taken.
        for (const auto& name : f.receiver.table().names()) EXPECT_FALSE(f.receiver.handle(name, b));
        EXPECT_EQ(state(*f.link), QStringLiteral("streaming 640x480 stream=old url=rtmp://old session=s1"));
        EXPECT_TRUE(f.streaming.empty());
        EXPECT_TRUE(f.service.pongs.empty());
    }
}

TEST(ScreenshareMessageReceiver, TwoStartsInARowKeepTheSecond) {
    ReceiverFixture f;
    QStringList seen;  // what a listener of the flag finds on the link
    // Reads the link from inside the signal, which pins the order of the work: all fields are
    // written before the flag fires. Were the flag set first, the first entry would still show
    // "-x-" and no stream.
    f.link->isStreamingSignal().add([&](bool) { seen << state(*f.link); });
    f.receiver.onMessage(QStringLiteral("screenShareStartedMessage"), body(kShare));
    f.receiver.onMessage(
        QStringLiteral("screenShareStartedMessage"),
        body(QJsonObject{{"streamId", "scr-2"}, {"width", 800}, {"height", 600}, {"url", "u2"}, {"session", "s3"}}));
    // The second start finds the flag already true and still fires it, since listeners learn of
    // the new stream through this signal.
    EXPECT_EQ(f.streaming, (std::vector<bool>{true, true}));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("streaming 1280x720 stream=scr-1 url=rtmp://h/screenshare session=s2"),
                                 QStringLiteral("streaming 800x600 stream=scr-2 url=u2 session=s3")}));
}

namespace {

// A sharing link of either kind on its own transport, connected to the fake server.
template <class Link>
struct Linked {
    // Declared first and so destroyed last: the server outlives the link that is connected to it.
    FakeRtmpServer srv;
    std::shared_ptr<DisconnectUserSignal> disconnect = std::make_shared<DisconnectUserSignal>();
    std::shared_ptr<Link> link = std::make_shared<Link>();
    // A count and not a flag, so that a second successful connect on the same link can be told
    // from the first.
    int ups = 0;
    std::vector<bool> streaming;
    std::vector<std::pair<double, double>> pointer;
    QList<int> codes;

    // The link gets a base connection of its own, and the disconnect signal is set on that base
    // before the link takes it over. Listeners are added before any connect, so the first events
    // are recorded too.
    explicit Linked(const QByteArray& script) : srv(script) {
        auto base = std::make_shared<BaseConnection>();
        base->setDisconnectUserSignal(disconnect);
        link->setBaseConnection(base);
        link->successConnected().add([this] { ++ups; });
        link->isStreamingSignal().add([this](bool s) { streaming.push_back(s); });
        link->mouseLocationChangedSignal().add([this](double x, double y) { pointer.emplace_back(x, y); });
        disconnect->add([this](int c) { codes << c; });
    }
    // Closes the link while the lists that its listeners write to still exist.
    ~Linked() { link->disconnect(true); }
    bool connect(const QString& app, const QString& room = {}) {
        // Remembers the count before connecting and waits for it to grow, which also works when
        // the link has been up before. The address and the room are set first because connecting
        // uses them; the desktop link derives the name of its shared object from the room.
        const int before = ups;
        link->setApplicationURI(srv.uri(app));
        link->setRoom(room);
        link->connect();
        return waitFor([&] { return ups > before; });
    }
    // Counts what the server has seen so far, over all connections made to it. The log grows while
    // the events run, so callers poll this through waitFor.
    int logged(const QString& type, const QString& name) const {
        int n = 0;
        for (const auto& e : srv.log())
            if (e["type"] == type && e["name"] == name) ++n;
        return n;
    }
};

// Wraps one reply into a server script. The reply is itself a JSON object, either with "result" or
// with "fault", and is pasted in unchecked, so it has to be valid JSON.
QByteArray publishing(const char* reply) {
    return QByteArray(R"({"replies":{"deskshare.checkIfStreamIsPublishing":)") + reply + "}}";
}

}  // namespace

TEST(DeskshareConnection, OpensTheRoomsSharedObjectAndAsksWhetherADesktopIsShared) {
    Linked<DeskshareConnection> d(publishing(R"({"result":{"publishing":false}})"));
    ASSERT_TRUE(d.connect(QStringLiteral("deskShare"), QStringLiteral("r-183f")));
    ASSERT_TRUE(d.srv.waitForCommand(QStringLiteral("deskshare.checkIfStreamIsPublishing")));
    const auto check = d.srv.commands(QStringLiteral("deskshare.checkIfStreamIsPublishing"));
    ASSERT_EQ(check.size(), 1);
    EXPECT_EQ(check[0]["args"].toArray(), (QJsonArray{"r-183f"}));
    // Waited for on its own, as the command seen above does not prove that the shared object has
    // been opened too.
    EXPECT_TRUE(
        waitFor([&] { return d.logged(QStringLiteral("shared_object"), QStringLiteral("r-183f-deskSO")) > 0; }));
    // A wait can only show that something happens. To show that a reply of "not publishing" fires
    // nothing, the test has to let some time pass before it looks.
    spin(200);
    EXPECT_TRUE(d.streaming.empty());
    EXPECT_TRUE(d.codes.isEmpty());
}

// Only a JSON true starts the share; the text "true" does not, unlike the truthy "sharing" field
// of the screen-share receiver. Without a share the sizes are ignored, so 800x600 beside false
// leaves "-x-". With a share, a size that is missing or is text becomes 0. A null result and a
// fault both leave the link idle.
TEST(DeskshareConnection, PublishingReplies) {
    struct Row {
        const char* what;
        const char* reply;
        QString after;
        std::vector<bool> signals_;
    };
    const std::vector<Row> rows = {
        {"publishing",
         R"({"result":{"publishing":true,"width":800,"height":600}})",
         QStringLiteral("streaming 800x600"),
         {true}},
        {"publishing as a text",
         R"({"result":{"publishing":"true","width":800,"height":600}})",
         QStringLiteral("idle -x-"),
         {}},
        {"not publishing",
         R"({"result":{"publishing":false,"width":800,"height":600}})",
         QStringLiteral("idle -x-"),
         {}},
        {"sizes missing or not numbers",
         R"({"result":{"publishing":true,"width":"800"}})",
         QStringLiteral("streaming 0x0"),
         {true}},
        {"no record", R"({"result":null})", QStringLiteral("idle -x-"), {}},
        {"a fault", R"({"fault":{"code":"NoSuchRoom"}})", QStringLiteral("idle -x-"), {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Linked<DeskshareConnection> d(publishing(row.reply));
        ASSERT_TRUE(d.connect(QStringLiteral("deskShare"), QStringLiteral("r1")));
        ASSERT_TRUE(d.srv.waitForCommand(QStringLiteral("deskshare.checkIfStreamIsPublishing")));
        // The command's arrival at the server says nothing about the reply, so the link gets time
        // to receive and handle it before its state is read.
        spin(250);
        // Keeps the first two words of the state, the flag and the size, since the reply carries
        // neither stream, url nor session.
        EXPECT_EQ(state(*d.link).section(QLatin1Char(' '), 0, 1), row.after);
        EXPECT_EQ(d.streaming, row.signals_);
    }
}

TEST(DeskshareConnection, CallBacksOnTheSharedObject) {
    Linked<DeskshareConnection> d(publishing(R"({"result":{"publishing":false}})"));
    ASSERT_TRUE(d.connect(QStringLiteral("deskShare"), QStringLiteral("r1")));
    // The server can call methods on the shared object only once the link has opened it, so this
    // wait has to come before the first call.
    ASSERT_TRUE(waitFor([&] { return d.logged(QStringLiteral("shared_object"), QStringLiteral("r1-deskSO")) > 0; }));
    const auto so = [&](const char* method, QJsonArray args) {
        d.srv.control(QJsonObject{{"so_send", "r1-deskSO"}, {"method", method}, {"args", args}});
    };
    // Sent ahead of startViewing on the same connection, so it has been handled by the time the
    // flag shows up. Had it fired the flag, the list would hold two entries.
    so("appletStarted", {1024, 768});
    so("startViewing", {800, 600});
    ASSERT_TRUE(waitFor([&] { return !d.streaming.empty(); }));
    EXPECT_EQ(state(*d.link).section(QLatin1Char(' '), 0, 1), QStringLiteral("streaming 800x600"));
    EXPECT_EQ(d.streaming, std::vector<bool>{true});  // appletStarted fired nothing
    // Needs no wait of its own: it goes out before the next startViewing, so once the second flag
    // is in, the pointer position must be there as well.
    so("mouseLocationCallback", {12.5, 40});
    so("startViewing", {1024, 768});  // while streaming: the new size, and the flag again
    ASSERT_TRUE(waitFor([&] { return d.streaming.size() == 2; }));
    EXPECT_EQ(state(*d.link).section(QLatin1Char(' '), 0, 1), QStringLiteral("streaming 1024x768"));
    EXPECT_EQ(d.pointer, (std::vector<std::pair<double, double>>{{12.5, 40}}));
    so("deskshareStreamStopped", {});
    so("deskshareStreamStopped", {});  // while not streaming: the flag again
    // Two flags from the starts and two from the stops make four. The repeated stop is passed on
    // to listeners and not swallowed as no change.
    ASSERT_TRUE(waitFor([&] { return d.streaming.size() == 4; }));
    EXPECT_EQ(d.streaming, (std::vector<bool>{true, true, false, false}));
    EXPECT_FALSE(d.link->isStreaming());
}

TEST(DeskshareConnection, CarriesNoScreenShareCallsOrFields) {
    Linked<DeskshareConnection> d(publishing(R"({"result":{"publishing":false}})"));
    ASSERT_TRUE(d.connect(QStringLiteral("deskShare"), QStringLiteral("r1")));
    int callbacks = 0;
    // Success and failure share one counter, so 0 proves that neither was called: the request is
    // dropped without a report, and the server never sees it.
    d.link->sendMessage(
        QStringLiteral("screenshare.isScreenSharing"), [&](const QString&) { ++callbacks; },
        [&](const QString&) { ++callbacks; });
    // These setters do nothing on the desktop link, so the getters below still return null strings
    // and not the values given here.
    d.link->setSession(QStringLiteral("s"));
    d.link->setStreamId(QStringLiteral("id"));
    d.link->setUrl(QStringLiteral("u"));
    spin(300);
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(d.srv.commands(QStringLiteral("screenshare.isScreenSharing")).isEmpty());
    EXPECT_TRUE(d.link->session().isNull());
    EXPECT_TRUE(d.link->streamId().isNull());
    EXPECT_TRUE(d.link->url().isNull());
}

// The link is one instance for the whole run: the next meeting's connect opens the shared object
// and asks again, and starts with nothing shared.
TEST(DeskshareConnection, ASecondConnectStartsAfresh) {
    Linked<DeskshareConnection> d(publishing(R"({"result":{"publishing":true,"width":800,"height":600}})"));
    ASSERT_TRUE(d.connect(QStringLiteral("deskShare"), QStringLiteral("r1")));
    ASSERT_TRUE(waitFor([&] { return d.link->isStreaming(); }));
    d.link->disconnect(true);
    spin(200);
    EXPECT_TRUE(d.codes.isEmpty());  // closed at the user's command: no disconnect code
    QStringList seen;
    // Added only after the first meeting was closed, so the "false" it records belongs to the
    // second connect. The state in the same entry shows that the old 800x600 was already cleared
    // when that signal fired.
    d.link->isStreamingSignal().add([&](bool s) { seen << (s ? "true " : "false ") + state(*d.link); });
    d.link->setApplicationURI(d.srv.uri(QStringLiteral("deskShare")));
    d.link->setRoom(QStringLiteral("r2"));
    d.link->connect();
    ASSERT_TRUE(waitFor([&] { return d.ups == 2; }));
    // The first entry is the reset, the second the server's answer for the new room, which again
    // reports a share.
    ASSERT_TRUE(waitFor([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("false idle -x- stream=none url=none session=none"),
                                 QStringLiteral("true streaming 800x600 stream=none url=none session=none")}));
    EXPECT_EQ(d.logged(QStringLiteral("shared_object"), QStringLiteral("r2-deskSO")) > 0, true);
    // One question per connect: the server's list spans both meetings, so 2 means that the second
    // connect asked exactly once more.
    EXPECT_EQ(d.srv.commands(QStringLiteral("deskshare.checkIfStreamIsPublishing")).size(), 2);
}

namespace {

// The screen-share link with the service set up on it, as the connect command does once the link
// is up.
struct ScreenMeeting : Linked<ScreenshareConnection> {
    std::shared_ptr<UserSession> session = std::make_shared<UserSession>();
    std::shared_ptr<ConferenceParameters> params = std::make_shared<ConferenceParameters>();
    std::shared_ptr<ScreenshareService> service = std::make_shared<ScreenshareService>();
    QStringList outcomes;

    explicit ScreenMeeting(const QByteArray& script) : Linked(script) {
        // The user id goes out in setUserId and the meeting id in each pong, so both must be
        // loaded before the service is set up.
        params->load(QJsonObject{{"meetingID", "mid-183f"}, {"internalUserID", "w_7"}, {"room", "r1"}});
        service->setUserSession(session);
        service->setConferenceParameters(params);
        // Both signals feed one list, which keeps successes and failures in the order in which
        // they came.
        service->sendMessageOnSuccessSignal().add([this](const QString& t) { outcomes << t; });
        service->sendMessageOnFailureSignal().add([this](const QString& t) { outcomes << t; });
    }
    // Takes the link out of the session first; afterwards the service and the session are
    // destroyed, and last the base class closes the link.
    ~ScreenMeeting() { session->setDeskshareConnection(nullptr); }
    // The order is fixed: the link has to be up and in the session before the set-up, because the
    // set-up sends its first call at once. Calling this again plays the next meeting on the same
    // link and service.
    bool join() {
        if (!connect(QStringLiteral("screenshare/r1"))) return false;
        session->setDeskshareConnection(link);
        service->setupMessageSenderReceiver();
        return true;
    }
    // The meeting id is deliberately a foreign one. A pong that carries "mid-183f" proves that the
    // id comes from the conference parameters and is not copied from the ping.
    void ping(const QString& sessionId, double timestamp) {
        srv.sendMessage(QStringLiteral("screenShareClientPingMessage"),
                        QJsonObject{{"meetingId", "theirs"}, {"session", sessionId}, {"timestamp", timestamp}});
    }
};

}  // namespace

// The second call depends on the first one's result: an accepted setUserId leads to
// isScreenSharing, a refused one ends the sequence with a single failure text and no further call.
TEST(ScreenshareService, AnnouncesTheUserThenAsksWhetherAScreenIsShared) {
    struct Row {
        const char* what;
        const char* script;
        int sharingChecks;
        QStringList outcomes;
    };
    const std::vector<Row> rows = {
        {"accepted",
         R"({"replies":{"screenshare.setUserId":{"result":null},"screenshare.isScreenSharing":{"result":null}}})",
         1,
         {QStringLiteral("SUCCESSFULLY SENT: [screenshare.setUserId]."),
          QStringLiteral("SUCCESSFULLY SENT: [screenshare.isScreenSharing].")}},
        {"refused",
         R"({"replies":{"screenshare.setUserId":{"fault":{"code":"NoSuchUser"}}}})",
         0,
         {QStringLiteral("FAILED TO SEND: [screenshare.setUserId]:\n - code : NoSuchUser")}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ScreenMeeting m{QByteArray(row.script)};
        ASSERT_TRUE(m.join());
        ASSERT_TRUE(waitFor([&] { return m.outcomes.size() == row.outcomes.size(); }));
        // Leaves time for an outcome too many, which the wait above would have missed because it
        // stops as soon as the count fits.
        spin(250);
        EXPECT_EQ(m.outcomes, row.outcomes);
        const auto set = m.srv.commands(QStringLiteral("screenshare.setUserId"));
        ASSERT_EQ(set.size(), 1);
        // The server shows an object argument as a list of key and value pairs, so comparing the
        // text checks the order of the fields as well.
        EXPECT_EQ(QJsonDocument(set[0]["args"].toArray()).toJson(QJsonDocument::Compact),
                  QByteArray(R"([{"$object":[["userId","w_7"]]}])"));
        EXPECT_EQ(m.srv.commands(QStringLiteral("screenshare.isScreenSharing")).size(), row.sharingChecks);
        // The refused row has no such command, and taking element 0 of its empty list would be
        // invalid.
        if (row.sharingChecks)
            EXPECT_TRUE(m.srv.commands(QStringLiteral("screenshare.isScreenSharing"))[0]["args"].toArray().isEmpty());
    }
}

TEST(ScreenshareService, OnePongPerPingAlsoAfterTheNextMeetingsSetup) {
    ScreenMeeting m("{}");
    ASSERT_TRUE(m.join());
    m.srv.sendMessage(QStringLiteral("screenShareStartedMessage"), kShare);
    ASSERT_TRUE(waitFor([&] { return m.link->isStreaming(); }));
    EXPECT_EQ(m.link->streamId(), QStringLiteral("scr-1"));
    // The session matches the share just started, which is the condition for an answer.
    m.ping(QStringLiteral("s2"), 1767000000123.0);
    ASSERT_TRUE(
        waitFor([&] { return !m.srv.commands(QStringLiteral("screenshare.screenShareClientPongMessage")).isEmpty(); }));

    // The next meeting on the same link and service.
    m.link->disconnect(true);
    ASSERT_TRUE(m.join());
    EXPECT_FALSE(m.link->isStreaming());
    EXPECT_TRUE(m.link->session().isNull());
    // Setting up again must replace the earlier listener. With two of them on the link, each ping
    // would be answered twice.
    EXPECT_EQ(m.link->messageListenerCount(), 1u);
    m.srv.sendMessage(QStringLiteral("screenShareStartedMessage"), with(kShare, "session", "s5"));
    ASSERT_TRUE(waitFor([&] { return m.link->isStreaming(); }));
    m.ping(QStringLiteral("s2"), 1);  // the last meeting's share: no answer
    m.ping(QStringLiteral("s5"), 2);
    ASSERT_TRUE(waitFor(
        [&] { return m.srv.commands(QStringLiteral("screenshare.screenShareClientPongMessage")).size() >= 2; }));
    spin(300);  // a second answer to the same ping would come now
    const auto pongs = m.srv.commands(QStringLiteral("screenshare.screenShareClientPongMessage"));
    // Three pings were sent and two answered. The second pong carries "s5", so it was the ping for
    // the old "s2" that got none.
    ASSERT_EQ(pongs.size(), 2);
    EXPECT_EQ(QJsonDocument(pongs[0]["args"].toArray()).toJson(QJsonDocument::Compact),
              QByteArray(R"([{"$object":[["meetingId","mid-183f"],["session","s2"],["timestamp",1767000000123]]}])"));
    EXPECT_EQ(QJsonDocument(pongs[1]["args"].toArray()).toJson(QJsonDocument::Compact),
              QByteArray(R"([{"$object":[["meetingId","mid-183f"],["session","s5"],["timestamp",2]]}])"));
    EXPECT_TRUE(m.codes.isEmpty());
}
