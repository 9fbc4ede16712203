// The chat, presentation and whiteboard senders as the fake conference application sees them on
// the wire, the chat send outcomes, and the answers of that application reaching the model
// through the receivers.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include "core/connection/BaseConnection.h"
#include "core/connection/QuorviaConnection.h"
#include "core/services/ChatMessageService.h"
#include "core/services/PresentationService.h"
#include "core/services/WhiteboardService.h"
#include "model/ConferenceParameters.h"
#include "model/UserSession.h"
#include "model/chat/ChatMessagesSession.h"
#include "model/presentation/ISlideRendererFactory.h"
#include "model/presentation/PresentationList.h"
#include "support/FakeRtmpServer.h"
#include "support/Wait.h"

// Readable failures: the text, not its bytes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// A logged AMF object ({"$object": [[name, value]...]}) as a plain JSON object.
QJsonObject members(const QJsonValue& logged) {
    // QJsonObject sorts its keys, so the order the members had on the wire is lost here and
    // callers compare names and values only. A name logged twice keeps its last value, and a value
    // without "$object" gives an empty object.
    QJsonObject o;
    for (const auto& pair : logged.toObject()["$object"].toArray()) o.insert(pair[0].toString(), pair[1]);
    return o;
}
QString compact(const QJsonValue& v) {
    // Only arrays and objects are told apart: toObject() turns any other value into an empty
    // object, so a missing value reads as {} in a failure message.
    return QString::fromUtf8(v.isArray() ? QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact)
                                         : QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
}

// One conference link to the fake application, with the three services set up on it as the
// connect command does.
struct Meeting {
    // Declared first, so the server exists before the members below are built and is destroyed
    // after them, since members go in reverse order.
    FakeRtmpServer srv;
    std::shared_ptr<DisconnectUserSignal> disconnect = std::make_shared<DisconnectUserSignal>();
    std::shared_ptr<QuorviaConnection> connection = std::make_shared<QuorviaConnection>();
    std::shared_ptr<UserSession> session = std::make_shared<UserSession>();
    std::shared_ptr<ChatMessagesSession> chat = std::make_shared<ChatMessagesSession>();
    std::shared_ptr<ConferenceParameters> params = std::make_shared<ConferenceParameters>();
    ChatMessageService chatService;
    PresentationService presentationService;
    WhiteboardService whiteboardService;
    // Stays false if the link does not come up in time. A constructor cannot stop a test, so each
    // test asserts this first; when it is false the services were never set up.
    bool up = false;

    explicit Meeting(const QByteArray& script) : srv(script) {
        auto base = std::make_shared<BaseConnection>();
        base->setDisconnectUserSignal(disconnect);
        connection->setBaseConnection(base);
        connection->setUri(srv.uri("conference"));
        // Added before connect() so that the success signal cannot be missed. The handler captures
        // this, so a Meeting must stay at the address where it was built.
        connection->successConnected().add([this] { up = true; });
        connection->connect(params);
        if (!waitFor([this] { return up; })) return;
        session->setMainConnection(connection);
        // Taken only once the link is up. The script answers the user id request with w_7, the
        // same id that record() puts in as the sender.
        session->setUserId(connection->userId());
        // Each service is given its session before its sender and receiver are set up, and by then
        // the session already holds the live connection and the user id.
        chatService.setCollaborators(session, params, chat);
        chatService.setupMessageSenderReceiver();
        whiteboardService.setUserSession(session);
        whiteboardService.setupMessageSenderReceiver();
        presentationService.setCollaborators(session, std::make_shared<NoSlideRendererFactory>());
        presentationService.setupMessageSenderReceiver();
    }
    // Runs before any member is destroyed, so the link is closed while the server, the session and
    // the flag written by the success handler all still exist.
    ~Meeting() { connection->disconnect(true); }
};

// The script: the user id, replies of the test's own and further members.
QByteArray script(const char* rest = "", const char* replies = "") {
    // Both arguments are pasted in as raw JSON, so each must start with its own comma when it is
    // not empty. With both empty the result is
    // {"replies":{"participants.getMyUserId":{"result":"w_7"}}}; replies lands inside the inner
    // object and rest after it, as a further top-level member.
    return QByteArray(R"({"replies":{"participants.getMyUserId":{"result":"w_7"})") + replies + "}" + rest + "}";
}

ChatMessageVO record(const QString& chatType, const QString& to, const QString& text) {
    ChatMessageVO r;
    r.chatType = chatType;
    r.fromUserID = "w_7";
    r.fromUsername = "Ana Lima";
    r.fromColor = "0";
    // Too large for 32 bits (the limit is 4294967295 unsigned) but below 2^53, so a double carries
    // it exactly. A sender that narrowed the time would fail the comparison of the record.
    r.fromTime = 1767000000123;
    r.fromTimezoneOffset = 180;
    r.fromLang = "en";
    // An empty recipient leaves toUserID and toUsername as ChatMessageVO initialises them. That is
    // the public form of the record.
    if (!to.isEmpty()) {
        r.toUserID = to;
        r.toUsername = "Bo";
    }
    r.message = text;
    return r;
}

}  // namespace

// Each case sends one message and checks three things: the single call on the wire, the one
// outcome text, and what the echo of an accepted message adds to the chat model.
TEST(ChatMessageSender, SendsTheTenFieldRecordAndReportsTheOutcome) {
    struct Case {
        const char* what;
        const char* replies;  // script members
        bool isPublic;
        const char* call;
        // Of these two texts exactly one is filled in per case. The empty one means that its
        // signal must not fire at all.
        QString success;
        QString failure;
        int publicMessages;  // the fake application echoes an accepted message
        int privateChats;
    };
    // The failure text has one line for each member of the fault, so the public refusal, with code
    // and level, gives two lines below the heading and the private one, with a code alone, gives
    // one.
    const std::vector<Case> cases = {
        {"public, accepted", "", true, "chat.sendPublicMessage", "SUCCESSFULLY SENT: [chat.sendPublicMessage].", "", 1,
         0},
        {"public, refused", R"(,"chat.sendPublicMessage":{"fault":{"code":"Locked","level":"error"}})", true,
         "chat.sendPublicMessage", "", "FAILED TO SEND: [chat.sendPublicMessage]:\n - code : Locked\n - level : error",
         0, 0},
        {"private, accepted", "", false, "chat.sendPrivateMessage", "SUCCESSFULLY SENT: [chat.sendPrivateMessage].", "",
         0, 1},
        {"private, refused", R"(,"chat.sendPrivateMessage":{"fault":{"code":"NoSuchUser"}})", false,
         "chat.sendPrivateMessage", "", "FAILED TO SEND: [chat.sendPrivateMessage]:\n - code : NoSuchUser", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new link for each case, so the logged commands and the message counts start from
        // nothing.
        Meeting m(script("", c.replies));
        ASSERT_TRUE(m.up);
        std::vector<QString> successes, failures;
        m.chatService.sendMessageOnSuccessSignal().add([&](const QString& t) { successes.push_back(t); });
        m.chatService.sendMessageOnFailureSignal().add([&](const QString& t) { failures.push_back(t); });
        const ChatMessageVO r =
            c.isPublic ? record("PUBLIC_CHAT", "", "hi <all>") : record("PRIVATE_CHAT", "w_9", "psst");
        if (c.isPublic)
            m.chatService.sendPublicMessage(r);
        else
            m.chatService.sendPrivateMessage(r);
        // Either outcome ends the wait, so a wrong one shows up in the comparisons below instead
        // of as a time-out.
        ASSERT_TRUE(waitFor([&] { return successes.size() + failures.size() > 0; }));
        spin(150);  // an echo, if any, arrives after the result

        ASSERT_EQ(m.srv.commands(c.call).size(), 1);
        const QJsonArray args = m.srv.commands(c.call)[0]["args"].toArray();
        ASSERT_EQ(args.size(), 1);
        const QJsonObject sent = members(args[0]);
        // Both sides are QJsonObjects with sorted keys, so this checks that exactly these ten
        // members are there with these values, not their order. The recipient fields are read back
        // from r because a public record leaves them at their defaults.
        EXPECT_EQ(compact(sent), compact(QJsonObject{{"chatType", r.chatType},
                                                     {"fromUserID", "w_7"},
                                                     {"fromUsername", "Ana Lima"},
                                                     {"fromColor", "0"},
                                                     {"fromTime", 1767000000123.0},
                                                     {"fromTimezoneOffset", 180},
                                                     {"fromLang", "en"},
                                                     {"toUserID", r.toUserID},
                                                     {"toUsername", r.toUsername},
                                                     {"message", r.message}}));
        // Whole lists are compared, so a text reported twice, or a success and a failure for the
        // same call, also fails.
        EXPECT_EQ(successes, c.success.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.success});
        EXPECT_EQ(failures, c.failure.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.failure});
        EXPECT_EQ(m.chat->publicChat().count(), c.publicMessages);
        EXPECT_EQ(m.chat->privateChats().count(), c.privateChats);
        if (c.privateChats) {
            // The echo comes from w_7 and goes to w_9. The chat must be filed under the other
            // party, not under the sender, or our own message would open a chat with ourselves.
            EXPECT_EQ(m.chat->privateChats().items()[0]->userID(), "w_9");  // our own message
        }
    }
}

// The welcome text is sent twice, once before the request and once when the history has loaded,
// yet the expected list holds it once, after the earlier message. A first welcome left standing in
// front of the history, or beside the second one, would fail here.
TEST(ChatMessageSender, HistoryRequestAndReply) {
    Meeting m(script(R"(,"chat_history":[{"chatType":"PUBLIC_CHAT","fromUserID":"w_2","fromUsername":"Bo",
        "fromColor":"0","fromTime":1767000000000,"fromTimezoneOffset":0,"fromLang":"en",
        "toUserID":"public_chat_userid","toUsername":"public_chat_username","message":"earlier"}])"));
    ASSERT_TRUE(m.up);
    m.params->load(QJsonObject{{"welcome", "Welcome"}});
    int loaded = 0;
    // The handler refers to loaded and m, both of which outlive the wait below. It sends the
    // welcome again because the text has to follow the loaded history.
    m.session->loadedMessageHistorySignal().add([&] {
        ++loaded;
        m.chatService.sendWelcomeMessage();
    });
    // The bring-up's order: the welcome text, then the history request.
    m.chatService.sendWelcomeMessage();
    m.chatService.getPublicChatMessages();
    ASSERT_TRUE(waitFor([&] { return loaded == 1; }));
    // The request carries no arguments, so the logged list is empty.
    EXPECT_EQ(compact(m.srv.commands("chat.sendPublicChatHistory")[0]["args"]), "[]");
    std::vector<QString> texts;
    for (const auto& msg : m.chat->publicChat().messages()) texts.push_back(msg.senderText);
    EXPECT_EQ(texts, (std::vector<QString>{"earlier", "Welcome"}));
}

// All cases share one meeting and build on each other: the first call fills the presentation list,
// the next ones change its current presentation, and the last empties it. Reordering them would
// leave later checks without a presentation to look at.
TEST(PresentMessageSender, CallsOnTheWire) {
    Meeting m(script(R"(,"presentations":[{"name":"deck.pdf","id":"deck-1","current":true,"pages":[
        {"num":1,"swfUri":"http://127.0.0.1/s1.swf","thumbUri":"","txtUri":"","current":true,"xOffset":0,"yOffset":0,"widthRatio":100,"heightRatio":100},
        {"num":2,"swfUri":"http://127.0.0.1/s2.swf","thumbUri":"","txtUri":"","current":false,"xOffset":0,"yOffset":0,"widthRatio":100,"heightRatio":100},
        {"num":3,"swfUri":"http://127.0.0.1/s3.swf","thumbUri":"","txtUri":"","current":false,"xOffset":0,"yOffset":0,"widthRatio":100,"heightRatio":100}]}])"));
    ASSERT_TRUE(m.up);
    struct Case {
        const char* call;
        std::function<void(PresentationService&)> send;
        // The expected argument list as compact JSON. The members stand as name and value pairs in
        // an array, so unlike the chat record their order is checked too.
        const char* args;
    };
    const std::vector<Case> cases = {
        {"presentation.getPresentationInfo", [](PresentationService& s) { s.getPresentationInfo(); }, "[]"},
        {"presentation.gotoSlide", [](PresentationService& s) { s.gotoSlide("deck-1/3"); },
         R"([{"$object":[["page","deck-1/3"]]}])"},
        {"presentation.resizeAndMoveSlide", [](PresentationService& s) { s.move(-12.5, 3, 50, 75); },
         R"([{"$object":[["xOffset",-12.5],["yOffset",3],["widthRatio",50],["heightRatio",75]]}])"},
        {"presentation.sendCursorUpdate", [](PresentationService& s) { s.sendCursorUpdate(0.25, 0.5); },
         R"([{"$object":[["xPercent",0.25],["yPercent",0.5]]}])"},
        {"presentation.sharePresentation", [](PresentationService& s) { s.sharePresentation(true, "deck-1"); },
         R"([{"$object":[["presentationID","deck-1"],["share",true]]}])"},
        {"presentation.removePresentation", [](PresentationService& s) { s.removePresentation("deck-1"); },
         R"([{"$object":[["presentationID","deck-1"]]}])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        c.send(m.presentationService);
        ASSERT_TRUE(m.srv.waitForCommand(c.call));
        EXPECT_EQ(compact(m.srv.commands(c.call)[0]["args"]), c.args);
        // The application's answers reach the model in order: listed, page 3, region, cursor,
        // shown, removed.
        const PresentationList& list = *m.session->presentationList();
        // The call is a plain C string, so it is wrapped in a QString to compare the text and not
        // the pointers. sharePresentation has no branch here; for it only the wire is checked.
        if (QString(c.call) == "presentation.getPresentationInfo") {
            ASSERT_TRUE(waitFor([&] { return list.currentPresentation() != nullptr; }));
            // Slide numbers in the model count from 0 while pages on the wire count from 1: page 1
            // is slide 0 here, and "deck-1/3" becomes slide 2 in the next case.
            EXPECT_EQ(list.currentPresentation()->currentSlideNum(), 0);
        } else if (QString(c.call) == "presentation.gotoSlide") {
            EXPECT_TRUE(waitFor([&] { return list.currentPresentation()->currentSlideNum() == 2; }));
        } else if (QString(c.call) == "presentation.resizeAndMoveSlide") {
            // Slide 2 is the one the previous case moved to. The width of 50 is the third argument
            // of move(-12.5, 3, 50, 75); the script started every page at 100.
            EXPECT_TRUE(waitFor([&] { return list.currentPresentation()->getSlideAt(2)->widthPercent() == 50; }));
        } else if (QString(c.call) == "presentation.sendCursorUpdate") {
            EXPECT_TRUE(waitFor([&] { return list.cursorXPercent() == 0.25 && list.cursorYPercent() == 0.5; }));
        } else if (QString(c.call) == "presentation.removePresentation") {
            EXPECT_TRUE(waitFor([&] { return list.presentations().empty(); }));
        }
    }
}

TEST(WhiteboardMessageSender, HistoryRequestNamesTheWhiteboard) {
    Meeting m(script(R"(,"presentations":[{"name":"deck.pdf","id":"deck-1","current":true,"pages":[
        {"num":1,"swfUri":"http://127.0.0.1/s1.swf","thumbUri":"","txtUri":"","current":true,"xOffset":0,"yOffset":0,"widthRatio":100,"heightRatio":100},
        {"num":2,"swfUri":"http://127.0.0.1/s2.swf","thumbUri":"","txtUri":"","current":false,"xOffset":0,"yOffset":0,"widthRatio":100,"heightRatio":100}]}],
      "annotations":{"deck-1/2":[{"type":"line","id":"l1","whiteboardId":"deck-1/2","status":"DRAW_END","color":0,
        "thickness":2,"transparency":false,"points":[1,1,50,50]}]})"));
    ASSERT_TRUE(m.up);
    // The presentation has to be in the model before the history is requested, because the
    // annotations that come back are attached to one of its slides.
    m.presentationService.getPresentationInfo();
    const PresentationList& list = *m.session->presentationList();
    ASSERT_TRUE(waitFor([&] { return list.currentPresentation() != nullptr; }));
    // The presentation id and the page number, counted from 1, are joined to "deck-1/2". The
    // answer therefore shows up on getSlideAt(1), which counts from 0.
    m.whiteboardService.getAnnotationHistory("deck-1", 2);
    ASSERT_TRUE(m.srv.waitForCommand("whiteboard.requestAnnotationHistory"));
    EXPECT_EQ(compact(m.srv.commands("whiteboard.requestAnnotationHistory")[0]["args"]),
              R"([{"$object":[["whiteboardId","deck-1/2"]]}])");
    ASSERT_TRUE(waitFor([&] { return list.currentPresentation()->getSlideAt(1)->annotations().size() == 1; }));
    EXPECT_EQ(list.currentPresentation()->getSlideAt(1)->annotations()[0]->anID(), "l1");
    // The drawing operations send nothing.
    m.whiteboardService.changePage(1);
    m.whiteboardService.undoGraphic();
    m.whiteboardService.clearBoard();
    m.whiteboardService.sendText();
    m.whiteboardService.sendShape();
    m.whiteboardService.setActivePresentation();
    // Nothing can be waited for when nothing should be sent, so this leaves time for a stray call
    // to reach the log.
    spin(200);
    int whiteboardCalls = 0;
    for (const auto& e : m.srv.log())
        if (e["type"] == "command" && e["name"].toString().startsWith("whiteboard.")) ++whiteboardCalls;
    // The one call is the history request made above. Matching on the prefix catches a stray call
    // whatever its full name.
    EXPECT_EQ(whiteboardCalls, 1);
}
