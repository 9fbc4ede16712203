// BaseConnection, DefaultConnectionCallback and QuorviaConnection: the status table, argument
// padding, the outcome texts, the message fan-out and the conference connect.
#include <gtest/gtest.h>

#include <QJsonArray>

#include "core/connection/BaseConnection.h"
#include "core/connection/DefaultConnectionCallback.h"
#include "core/connection/QuorviaConnection.h"
#include "model/ConferenceParameters.h"
#include "support/FakeRtmpServer.h"

using qv::rtmp::Value;

namespace {
// Text that fails to parse gives an empty object instead of an error, so a typo in a server script
// shows up only later, as a server that does not follow the script.
QJsonObject parse(const char* json) { return QJsonDocument::fromJson(json).object(); }
// A value that is not an array, or is missing, also prints as "[]". Compact output has no spaces,
// which is why the expected texts below have none either.
QString compact(const QJsonValue& v) {
    return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
}

// Adds nothing to the default callback, so whatever the tests see through it is
// DefaultConnectionCallback's own behaviour.
struct Link : DefaultConnectionCallback {};

// Wires a BaseConnection to a disconnect signal and a callback, and records what it reports.
// Members are destroyed in reverse order, so base goes first, while link, codes and successes
// still exist. The handlers capture this, so a Fixture must stay where it was built and not be
// copied.
struct Fixture {
    std::shared_ptr<DisconnectUserSignal> disconnect = std::make_shared<DisconnectUserSignal>();
    std::vector<int> codes;
    int successes = 0;
    Link link;
    BaseConnection base;
    Fixture() {
        // Codes are kept as a list rather than a flag, so comparing with {2} fails both when
        // nothing is reported and when the same loss is reported twice.
        disconnect->add([this](const int& c) { codes.push_back(c); });
        base.setDisconnectUserSignal(disconnect);
        base.init(&link);
        base.successConnected().add([this] { ++successes; });
    }
};

// Notes each message as tag:name:msg in a list shared with other recorders, which makes the order
// across listeners visible. The list is not owned and must outlive the last message.
struct Recorder : IMessageListener {
    explicit Recorder(QString tag, std::vector<QString>* out) : tag(std::move(tag)), out(out) {}
    void onMessage(const QString& name, const QVariantMap& body) override {
        // The msg entry is read as text: a number 5 is noted as "5", and a body without msg leaves
        // the last part empty.
        out->push_back(tag + ":" + name + ":" + body.value("msg").toString());
        // Runs after the entry is stored, so the message is on record even when the hook closes
        // the link or empties the listener list.
        if (onCall) onCall();
    }
    QString tag;
    std::vector<QString>* out;
    std::function<void()> onCall;
};
}  // namespace

TEST(BaseConnection, StatusTable) {
    struct Row {
        const char* code;
        int successes;
        std::vector<int> disconnectCodes;
    };
    // Only the success code counts as a connection, and NetworkChange is silent. The other rows,
    // among them an unknown code and an empty one, end in disconnect code 2.
    const std::vector<Row> table = {
        {"NetConnection.Connect.Success", 1, {}},
        {"NetConnection.Connect.Failed", 0, {2}},
        {"NetConnection.Connect.Closed", 0, {2}},
        {"NetConnection.Connect.InvalidApp", 0, {2}},
        {"NetConnection.Connect.AppShutdown", 0, {2}},
        {"NetConnection.Connect.Rejected", 0, {2}},
        {"NetConnection.Connect.NetworkChange", 0, {}},
        {"NetConnection.Call.Failed", 0, {2}},
        {"Some.Other.Code", 0, {2}},
        {"", 0, {2}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.code);
        // A new fixture per row keeps counts and codes from carrying over to the next row.
        Fixture f;
        // Feeds the status straight into the connection's signal, so the mapping is checked
        // without a server or the event loop.
        f.base.connection()->status.dispatch(
            Value::object({{"level", Value::string("status")}, {"code", Value::string(row.code)}}));
        EXPECT_EQ(f.successes, row.successes);
        EXPECT_EQ(f.codes, row.disconnectCodes);
    }
    // The three error kinds are not told apart: each gives a single code 2.
    for (auto kind : {qv::rtmp::ErrorKind::Async, qv::rtmp::ErrorKind::InputOutput, qv::rtmp::ErrorKind::Security}) {
        Fixture f;
        f.base.connection()->error.dispatch(kind, "boom");
        EXPECT_EQ(f.codes, std::vector<int>{2});
    }
    Fixture bad;
    bad.base.connect("http://127.0.0.1/not-rtmp", {});  // the argument error of the connect request
    // Checked without waiting, so the code has to be reported before connect returns.
    EXPECT_EQ(bad.codes, std::vector<int>{2});
}

TEST(BaseConnection, RealLinkOutcomes) {
    {  // refused at the first attempt
        FakeRtmpServer srv(parse(R"({"connect":{"accept":false}})"));
        Fixture f;
        f.base.connect(srv.uri(), {});
        ASSERT_TRUE(waitFor([&] { return !f.codes.empty(); }));
        // One refusal could be noticed more than once, for instance as a status and again as a
        // closed link. The extra time lets a second code arrive, which would turn {2} into {2, 2}.
        spin(100);
        EXPECT_EQ(f.codes, std::vector<int>{2});
        EXPECT_EQ(f.successes, 0);
    }
    {  // up, then dropped by the server
        // The server leaves the bye call unanswered and closes the link when it arrives, so the
        // test decides when the drop happens.
        FakeRtmpServer srv(parse(R"({"replies":{"bye":{"none":true}},"on_call":{"bye":[{"close":true}]}})"));
        Fixture f;
        f.base.connect(srv.uri(), {});
        ASSERT_TRUE(waitFor([&] { return f.successes == 1; }));
        // Both outcome handlers may be null when the caller does not care about the reply.
        f.base.sendMessage("bye", nullptr, nullptr);
        ASSERT_TRUE(waitFor([&] { return !f.codes.empty(); }));
        EXPECT_EQ(f.codes, std::vector<int>{2});
    }
    {  // closed by us: nothing reported, and a later connect reports again
        FakeRtmpServer srv;
        Fixture f;
        f.base.connect(srv.uri(), {});
        ASSERT_TRUE(waitFor([&] { return f.successes == 1; }));
        f.base.disconnect(true);
        spin(200);
        EXPECT_TRUE(f.codes.empty());
        f.base.connect(srv.uri(), {});
        // The count goes to 2 because the same BaseConnection is used again: its handlers survive
        // a disconnect and need not be added anew.
        ASSERT_TRUE(waitFor([&] { return f.successes == 2; }));
    }
}

TEST(BaseConnection, ArgumentsArePaddedToNineWithFalseAtEightAndNine) {
    struct Case {
        std::vector<Value> args;
        const char* sent;
    };
    // With no arguments, seven undefined values and two false ones are sent. With four, positions
    // five to seven are filled with undefined. With eleven, the given true and "9" at positions
    // eight and nine are replaced by false, while "10" and "11" stay, so longer lists are not cut.
    const std::vector<Case> cases = {
        {{},
         R"([{"$undefined":true},{"$undefined":true},{"$undefined":true},{"$undefined":true},{"$undefined":true},{"$undefined":true},{"$undefined":true},false,false])"},
        {{Value::string("a"), Value::string("b"), Value::string("c"), Value::string("d")},
         R"(["a","b","c","d",{"$undefined":true},{"$undefined":true},{"$undefined":true},false,false])"},
        {{Value::string("1"), Value::string("2"), Value::string("3"), Value::string("4"), Value::string("5"),
          Value::string("6"), Value::string("7"), Value::boolean(true), Value::string("9"), Value::string("10"),
          Value::string("11")},
         R"(["1","2","3","4","5","6","7",false,false,"10","11"])"},
    };
    // One server serves all cases and its command log grows, so n is the number of connects to
    // wait for before the last one is read.
    FakeRtmpServer srv;
    int n = 0;
    for (const auto& c : cases) {
        Fixture f;
        f.base.connect(srv.uri(), c.args);
        ++n;
        ASSERT_TRUE(waitFor([&] { return srv.commands("connect").size() == n; }));
        EXPECT_EQ(compact(srv.commands("connect").last()["args"]), c.sent);
    }
}

TEST(BaseConnection, SendMessageOutcomeTexts) {
    // Passed as raw text and not through parse, because a QJsonObject sorts its keys. The fault
    // text expected below lists level, code, description and count in the order written here.
    FakeRtmpServer srv(QByteArray(R"({"replies":{
        "x.ok":{"result":{"anything":1}},
        "x.bad":{"fault":{"level":"error","code":"X.Failed","description":"no","count":3}},
        "x.empty":{"fault":{}},
        "x.arg":{"result":null}}})"));
    Fixture f;
    f.base.connect(srv.uri(), {});
    ASSERT_TRUE(waitFor([&] { return f.successes == 1; }));
    std::vector<QString> ok, bad;
    auto onOk = [&](const QString& t) { ok.push_back(t); };
    auto onBad = [&](const QString& t) { bad.push_back(t); };
    f.base.sendMessage("x.ok", onOk, onBad);
    f.base.sendMessage("x.bad", onOk, onBad);
    // A fault without members still counts as a failure; its text is the heading alone, with no
    // line after the colon.
    f.base.sendMessage("x.empty", onOk, onBad);
    // An empty text is still an argument: it reaches the server as [""], whereas a call without
    // one sends [].
    f.base.sendMessage("x.arg", onOk, onBad, Value::string(""));
    ASSERT_TRUE(waitFor([&] { return ok.size() + bad.size() == 4; }));
    EXPECT_EQ(ok, (std::vector<QString>{"SUCCESSFULLY SENT: [x.ok].", "SUCCESSFULLY SENT: [x.arg]."}));
    EXPECT_EQ(bad,
              (std::vector<QString>{
                  "FAILED TO SEND: [x.bad]:\n - level : error\n - code : X.Failed\n - description : no\n - count : 3",
                  "FAILED TO SEND: [x.empty]:"}));
    EXPECT_EQ(compact(srv.commands("x.ok")[0]["args"]), "[]");
    EXPECT_EQ(compact(srv.commands("x.arg")[0]["args"]), R"([""])");
    // A call that fails is told to its own handler only; it is not taken for a lost link.
    EXPECT_TRUE(f.codes.empty());
}

TEST(DefaultConnectionCallback, FanOutInRegistrationOrder) {
    Link link;
    std::vector<QString> got;
    auto a = std::make_shared<Recorder>("a", &got);
    auto b = std::make_shared<Recorder>("b", &got);
    link.addMessageListener(a);
    link.addMessageListener(b);
    // Registering the same listener twice makes two entries, so a hears each message twice.
    link.addMessageListener(a);
    const QVariantMap body{{"msg", "m"}};
    link.onMessageFromServer("one", body);
    EXPECT_EQ(got, (std::vector<QString>{"a:one:m", "b:one:m", "a:one:m"}));

    got.clear();
    link.removeMessageListener(a);  // only the first entry
    link.onMessageFromServer("two", body);
    EXPECT_EQ(got, (std::vector<QString>{"b:two:m", "a:two:m"}));

    got.clear();
    // A message with an empty or null name is dropped before it reaches a listener.
    link.onMessageFromServer("", body);
    link.onMessageFromServer(QString(), body);
    EXPECT_TRUE(got.empty());

    EXPECT_EQ(link.onBWCheck({Value::string("x")}), Value::number(0));

    // Changes made from inside a message apply from the next message on.
    auto c = std::make_shared<Recorder>("c", &got);
    // The list is b, a at this point, so b changes it while a is still waiting for its turn.
    // Message "three" must still reach a and must not reach c. The clear comes after the add, so
    // "four" finds no listener.
    b->onCall = [&] {
        link.addMessageListener(c);
        link.clearMessageListeners();
    };
    link.onMessageFromServer("three", body);
    EXPECT_EQ(got, (std::vector<QString>{"b:three:m", "a:three:m"}));
    got.clear();
    link.onMessageFromServer("four", body);
    EXPECT_TRUE(got.empty());
}

TEST(DefaultConnectionCallback, ServerCallsReachTheLinkObject) {
    // Calls are sent in this order. The message with a null name must leave no trace, userJoined
    // triggers the disconnect, and the two calls after it meet a link that is being closed.
    FakeRtmpServer srv(parse(R"({"after_connect":[
        {"invoke":"onBWCheck","args":[1,2],"txn":5},
        {"invoke":"onBWDone","args":[]},
        {"invoke":"onMessageFromServer","args":[null,{"msg":"ignored"}]},
        {"invoke":"onMessageFromServer","args":["userJoined",{"msg":"{\"id\":1}"}]},
        {"invoke":"onMessageFromServer","args":["onlyName"]},
        {"invoke":"validateToken","args":[],"txn":6}]})"));
    Fixture f;
    std::vector<QString> got;
    auto r = std::make_shared<Recorder>("r", &got);
    f.link.addMessageListener(r);
    r->onCall = [&] { f.base.disconnect(true); };  // closing the link from inside a message
    f.base.connect(srv.uri(), {});
    ASSERT_TRUE(waitFor([&] { return !got.empty(); }));
    // Leaves time for the onlyName call, which would add a second entry if it were still
    // delivered.
    spin(200);
    EXPECT_EQ(got, std::vector<QString>{"r:userJoined:{\"id\":1}"});
    ASSERT_TRUE(srv.waitForCommand("_result"));
    // The client answers a server call with _result and the same transaction number, so 5 ties
    // this answer to onBWCheck; its value is the 0 the callback returns.
    EXPECT_EQ(srv.commands("_result")[0]["txn"].toInt(), 5);
    EXPECT_EQ(compact(srv.commands("_result")[0]["args"]), "[0]");
    EXPECT_TRUE(f.codes.empty());
}

TEST(DefaultConnectionCallback, MessagesTheTestMakesTheServerSend) {
    FakeRtmpServer srv;
    // Sent before any client is there: held until the connect reply.
    srv.sendMessage("early", QJsonObject{{"a", 1}});
    Fixture f;
    std::vector<QString> got;
    auto r = std::make_shared<Recorder>("r", &got);
    f.link.addMessageListener(r);
    f.base.connect(srv.uri(), {});
    ASSERT_TRUE(waitFor([&] { return got.size() == 1; }));
    // Text that is not valid JSON has to arrive unchanged, since msg is handed on as plain text.
    srv.sendMessage("asText", "not {json");
    // An array on the control line is carried out in order, and msg values that are arrays or
    // objects arrive as compact JSON text.
    srv.control(QJsonArray{QJsonObject{{"message", "first"}, {"msg", QJsonArray{1, "x"}}},
                           QJsonObject{{"message", "second"}, {"msg", QJsonObject{}}}});
    // Sends the body as given instead of wrapping a value in msg; the recorder reads msg and
    // ignores other.
    srv.sendMessageBody("ownBody", QJsonObject{{"msg", 5}, {"other", "y"}});
    ASSERT_TRUE(waitFor([&] { return got.size() == 5; }));
    EXPECT_EQ(got, (std::vector<QString>{"r:early:{\"a\":1}", "r:asText:not {json", "r:first:[1,\"x\"]", "r:second:{}",
                                         "r:ownBody:5"}));

    // The users side's calls are accepted; other unknown calls get no answer.
    std::vector<QString> outcomes;
    // One handler serves both outcomes, so a failure of either call would appear in the list too.
    auto keep = [&](const QString& t) { outcomes.push_back(t); };
    f.base.sendMessage("lock.getLockSettings", keep, keep);
    f.base.sendMessage("no.such.call", keep, keep);
    ASSERT_TRUE(waitFor([&] { return !outcomes.empty(); }));
    spin(200);
    EXPECT_EQ(outcomes, std::vector<QString>{"SUCCESSFULLY SENT: [lock.getLockSettings]."});

    // A close from the control line ends the link; the client hears of it.
    srv.control(QJsonObject{{"close", true}});
    ASSERT_TRUE(waitFor([&] { return !f.codes.empty(); }));
    EXPECT_EQ(f.codes, std::vector<int>{2});
}

TEST(QuorviaConnection, ConnectArgumentsAsTheServerLogsThem) {
    struct Case {
        const char* what;
        const char* response;  // the enter reply's response object
        const char* sent;
    };
    // A response with a guest member adds a tenth argument, even when its value is false. The
    // fifth is false for record "false" and true where record is absent. A voicebridge given as a
    // number is sent as text, and missing members become empty texts.
    const std::vector<Case> cases = {
        {"no guest member: nine",
         R"({"fullname":"Ann Lee","role":"MODERATOR","room":"room-7","voicebridge":71234,"record":"false",
             "externUserID":"ext-1","internalUserID":"int-1"})",
         R"(["Ann Lee","MODERATOR","room-7","71234",false,"ext-1","int-1",false,false])"},
        {"guest member: ten",
         R"({"fullname":"Ann Lee","role":"VIEWER","room":"room-7","voicebridge":"71234",
             "externUserID":"ext-1","internalUserID":"int-1","guest":"true"})",
         R"(["Ann Lee","VIEWER","room-7","71234",true,"ext-1","int-1",false,false,true])"},
        {"guest member false: still ten", R"({"fullname":"B","role":"VIEWER","room":"r","guest":"false"})",
         R"(["B","VIEWER","r","",true,"","",false,false,false])"},
    };
    FakeRtmpServer srv(parse(R"({"replies":{"participants.getMyUserId":{"result":"w_42"}}})"));
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto disconnect = std::make_shared<DisconnectUserSignal>();
        auto base = std::make_shared<BaseConnection>();
        base->setDisconnectUserSignal(disconnect);
        QuorviaConnection q;
        q.setBaseConnection(base);
        q.setUri(QStringLiteral("rtmp://127.0.0.1:%1/conference").arg(srv.port()));
        // Starts as a null string, which doubles as the sign that success has not fired yet.
        // Reading the id inside the handler shows that it is already set when success is
        // announced.
        QString userIdAtSuccess;
        q.successConnected().add([&] { userIdAtSuccess = q.userId(); });
        auto params = std::make_shared<ConferenceParameters>();
        params->load(QJsonDocument::fromJson(c.response).object());
        q.connect(params);
        ++n;
        ASSERT_TRUE(waitFor([&] { return !userIdAtSuccess.isNull(); }));
        EXPECT_EQ(userIdAtSuccess, "w_42");
        const auto connect = srv.commands("connect").last();
        EXPECT_EQ(compact(connect["args"]), c.sent);
        // The command object is logged as a list of name and value pairs. The value of the first
        // pair must be the URI's path with the room added, for example conference/room-7, although
        // the URI set above has no room.
        const QJsonArray cmd = connect["cmdobj"].toObject()["$object"].toArray();
        EXPECT_EQ(cmd[0].toArray()[1], "conference/" + params->room());
        // The log spans all cases, so a total of n means one user id request per connect.
        EXPECT_EQ(srv.commands("participants.getMyUserId").size(), n);
        EXPECT_EQ(compact(srv.commands("participants.getMyUserId").last()["args"]), "[]");
    }
}

TEST(QuorviaConnection, UserIdOutcomes) {
    struct Case {
        const char* what;
        const char* reply;
        int successes;
        std::vector<QString> failures;
        bool userIdSet;
    };
    // A fault means no success and one failure text. A result that is not text, here 17, still
    // counts as success but leaves the user id null.
    const std::vector<Case> cases = {
        {"fault", R"({"fault":{"code":"nope"}})", 0, {"Failed to get the userId"}, false},
        {"not a text", R"({"result":17})", 1, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QJsonObject script{{"replies", QJsonObject{{"participants.getMyUserId", parse(c.reply)}}}};
        FakeRtmpServer srv(script);
        auto disconnect = std::make_shared<DisconnectUserSignal>();
        std::vector<int> codes;
        disconnect->add([&](const int& code) { codes.push_back(code); });
        auto base = std::make_shared<BaseConnection>();
        base->setDisconnectUserSignal(disconnect);
        QuorviaConnection q;
        q.setBaseConnection(base);
        q.setUri(QStringLiteral("rtmp://127.0.0.1:%1/conference").arg(srv.port()));
        int successes = 0;
        std::vector<QString> failures;
        q.successConnected().add([&] { ++successes; });
        q.unsuccessConnected().add([&](const QString& why) { failures.push_back(why); });
        q.connect(std::make_shared<ConferenceParameters>());
        // Either signal ends the wait, so a wrong outcome is reported by the comparisons below and
        // not as a timeout.
        ASSERT_TRUE(waitFor([&] { return successes + failures.size() > 0; }));
        spin(100);
        EXPECT_EQ(successes, c.successes);
        EXPECT_EQ(failures, c.failures);
        EXPECT_EQ(!q.userId().isNull(), c.userIdSet);
        // Failing to get the user id is reported through unsuccessConnected alone, with the link
        // itself not counted as lost.
        EXPECT_TRUE(codes.empty());
        q.disconnect(true);
        spin(100);
        EXPECT_TRUE(codes.empty());  // no disconnect code after disconnect
    }
}

TEST(QuorviaConnection, MadeByTheContextWithItsOwnBaseConnection) {
    // The disconnect signal is shared, while both connection types are made anew for each request.
    // Two QuorviaConnection objects must therefore differ, and so must the base connections inside
    // them.
    qv::di::Injector in;
    in.mapShared<DisconnectUserSignal>();
    in.mapPerInjection<IBaseConnection, BaseConnection>();
    in.mapPerInjection<IQuorviaConnection, QuorviaConnection>();
    auto a = in.get<IQuorviaConnection>();
    auto b = in.get<IQuorviaConnection>();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    ASSERT_NE(a->connection(), nullptr);
    EXPECT_NE(a->connection(), b->connection());
}

TEST(QuorviaConnection, ASecondConnectSuccessStartsNothingAgain) {
    // The server repeats its connect success right after the reply and again once it has
    // answered the user id call.
    const char* again = R"({"invoke":"onStatus","args":[{"level":"status","code":"NetConnection.Connect.Success"}]})";
    // The first repeat arrives while the user id request may still be open, the second after its
    // answer. Together they cover both states in which a success could wrongly start another
    // request.
    const QByteArray script = QByteArray(R"({"replies":{"participants.getMyUserId":{"result":"w_42"}},)") +
                              R"("after_connect":[)" + again + R"(],"on_call":{"participants.getMyUserId":[)" + again +
                              R"(]}})";
    FakeRtmpServer srv(script);
    auto disconnect = std::make_shared<DisconnectUserSignal>();
    std::vector<int> codes;
    disconnect->add([&](const int& code) { codes.push_back(code); });
    auto base = std::make_shared<BaseConnection>();
    base->setDisconnectUserSignal(disconnect);
    QuorviaConnection q;
    q.setBaseConnection(base);
    q.setUri(QStringLiteral("rtmp://127.0.0.1:%1/conference").arg(srv.port()));
    int successes = 0;
    std::vector<QString> failures;
    q.successConnected().add([&] { ++successes; });
    q.unsuccessConnected().add([&](const QString& why) { failures.push_back(why); });
    q.connect(std::make_shared<ConferenceParameters>());
    ASSERT_TRUE(waitFor([&] { return successes > 0; }));
    // Success fires on the user id answer, before the second repeat has been handled, so the
    // counts are compared only after this pause.
    spin(300);
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(srv.commands("participants.getMyUserId").size(), 1);
    EXPECT_EQ(q.userId(), "w_42");
    EXPECT_TRUE(codes.empty());
}
