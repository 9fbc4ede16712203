// The chat, presentation and whiteboard receivers: what each message does to the session model,
// and that a malformed message leaves it exactly as it was.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStringList>

#include "core/services/ChatMessageReceiver.h"
#include "core/services/ChatMessageService.h"
#include "core/services/PresentMessageReceiver.h"
#include "core/services/WhiteboardMessageReceiver.h"
#include "model/ConferenceParameters.h"
#include "model/UserSession.h"
#include "model/chat/ChatMessagesSession.h"
#include "model/presentation/ISlideRendererFactory.h"
#include "model/presentation/PresentationList.h"
#include "util/CheckedNumber.h"

// Readable failures: the text, not its bytes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Wraps a text as the single member "msg", the body that the history, presentation and whiteboard
// messages carry. Public and private chat messages have no such wrapper and go through asBody
// instead.
QVariantMap msgBody(const QString& msg) { return {{QStringLiteral("msg"), msg}}; }
// Takes the literals of the case tables as UTF-8 and hands over to the QString form, so both build
// the same body.
QVariantMap msgBody(const char* msg) { return msgBody(QString::fromUtf8(msg)); }

// A chat record as the server sends it, with one member replaced or taken out.
QJsonObject chatRecord(const QString& from, const QString& to, const QString& text) {
    // The recipient decides two other members: "public_chat_userid" gives PUBLIC_CHAT and the name
    // "public_chat_username", while an id such as "u3" gives PRIVATE_CHAT and "Name of u3". The
    // time is written as a double because the value does not fit a 32-bit int.
    return QJsonObject{{"chatType", to == "public_chat_userid" ? "PUBLIC_CHAT" : "PRIVATE_CHAT"},
                       {"fromUserID", from},
                       {"fromUsername", "Name of " + from},
                       {"fromColor", "0"},
                       {"fromTime", 1767000000000.0},
                       {"fromTimezoneOffset", 180},
                       {"fromLang", "en"},
                       {"toUserID", to},
                       {"toUsername", to == "public_chat_userid" ? "public_chat_username" : "Name of " + to},
                       {"message", text}};
}
// Turns the record's members straight into body members, with no JSON text in between. This is the
// form in which the public and private chat commands are fed to the receiver.
QVariantMap asBody(const QJsonObject& o) { return o.toVariantMap(); }
// Gives the compact JSON text of a list or an object. A value that is neither goes through
// toObject(), which yields an empty object, so a bare number or string would come out as "{}";
// pass lists and objects only.
QString json(const QJsonValue& v) {
    return v.isArray() ? QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact))
                       : QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
}

// A session, a chat model and a receiver working on both. Tests feed the receiver and then compare
// the model as text, so a stray change in a conversation they did not think of still shows up.
struct ChatFixture {
    std::shared_ptr<UserSession> session = std::make_shared<UserSession>();
    std::shared_ptr<ChatMessagesSession> chat = std::make_shared<ChatMessagesSession>();
    // Built from the two pointers above. Members are initialised in the order of their
    // declaration, so this one has to stay below them.
    ChatMessageReceiver receiver{session, chat};

    // The local user's id decides where private messages are filed: a record from u2 to me_1
    // belongs to u2, one from me_1 to u3 belongs to u3. The records in the tests rely on exactly
    // this id.
    ChatFixture() { session->setUserId("me_1"); }

    // Every conversation with its partner and messages, as one text.
    QString snapshot() {
        QStringList out;
        // Starts with the count of new messages and then adds id:name:text for each message,
        // joined by "|". One public "hello" from u2 therefore reads "1|u2:Name of u2:hello" after
        // the word "public".
        const auto describe = [](const ChatMessages& m) {
            QStringList l{QString::number(m.newMessages())};
            for (const auto& msg : m.messages()) l << msg.senderId + ":" + msg.name + ":" + msg.senderText;
            return l.join("|");
        };
        // The public line is written even when there is nothing in it, so an untouched model reads
        // "public 0" and not an empty text.
        out << "public " + describe(chat->publicChat());
        // One line per private conversation, headed by partner id and name. Both are needed: the
        // id shows whose conversation was picked, the name whether an existing one kept its own.
        for (const auto& c : chat->privateChats().items())
            out << c->userID() + "/" + c->userName() + " " + describe(c->privateChat());
        return out.join("\n");
    }
};

}  // namespace

// Sends one message to a fresh fixture per case and compares the whole model. Because the snapshot
// covers public and private conversations together, a private message that also leaked into the
// public one would fail.
TEST(ChatMessageReceiver, FilesPublicAndPrivateMessages) {
    struct Case {
        const char* what;
        const char* name;
        QJsonObject record;
        QString expected;  // the snapshot after the message
    };
    // In the expected texts the number after the heading is the new-message count. "public
    // 0\nu3/Name of u3 1|me_1:Name of me_1:mine" says: nothing public, one conversation with u3,
    // holding one message whose sender is the local user. A message of one's own counts as new
    // here too.
    const std::vector<Case> cases = {
        {"public message", "ChatReceivePublicMessageCommand", chatRecord("u2", "public_chat_userid", "hello"),
         "public 1|u2:Name of u2:hello"},
        {"markup stays text", "ChatReceivePublicMessageCommand",
         chatRecord("u2", "public_chat_userid", "<b>bold</b> &amp; <a href='x'>link</a>"),
         "public 1|u2:Name of u2:<b>bold</b> &amp; <a href='x'>link</a>"},
        {"private from another user: the sender's conversation, made with the sender's name",
         "ChatReceivePrivateMessageCommand", chatRecord("u2", "me_1", "psst"),
         "public 0\nu2/Name of u2 1|u2:Name of u2:psst"},
        {"private from the local user: the recipient's conversation, under the recipient's id and name",
         "ChatReceivePrivateMessageCommand", chatRecord("me_1", "u3", "mine"),
         "public 0\nu3/Name of u3 1|me_1:Name of me_1:mine"},
        {"another name is ignored", "ChatReceiveSomethingElse", chatRecord("u2", "public_chat_userid", "x"),
         "public 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ChatFixture f;
        std::vector<QString> announced;
        // Has to be added before the message goes in, since it records the partner ids announced
        // while onMessage runs.
        f.chat->chatMessageChangeSignal().add([&](const QString& partner) { announced.push_back(partner); });
        f.receiver.onMessage(c.name, asBody(c.record));
        EXPECT_EQ(f.snapshot(), c.expected);
        // The announcement is checked for private messages only; the public cases and the ignored
        // name state nothing about this signal.
        if (QString(c.name) == "ChatReceivePrivateMessageCommand") {
            EXPECT_EQ(announced.size(), 1u);
        }
    }
}

// Both directions of a talk must meet in one conversation. The first record is filed under its
// sender and the second under its recipient, and both times that is u2, so the snapshot has a
// single private line with two messages.
TEST(ChatMessageReceiver, PrivateMessagesJoinAnExistingConversation) {
    ChatFixture f;
    // The name "Ann" differs on purpose from the "Name of u2" in the records. If a message made a
    // conversation of its own or renamed this one, the expected "u2/Ann 2" would no longer match.
    f.chat->addUserToPrivateMessages("u2", "Ann");
    f.receiver.onMessage("ChatReceivePrivateMessageCommand", asBody(chatRecord("u2", "me_1", "one")));
    f.receiver.onMessage("ChatReceivePrivateMessageCommand", asBody(chatRecord("me_1", "u2", "two")));
    EXPECT_EQ(f.snapshot(), "public 0\nu2/Ann 2|u2:Name of u2:one|me_1:Name of me_1:two");
}

// Fills the public conversation first and then sends a history. The history replaces what was
// there and sets the count anew: after three old messages and two records the snapshot begins
// "public 2", not "public 5".
TEST(ChatMessageReceiver, HistoryRefillsThePublicConversationInPlace) {
    struct Case {
        const char* what;
        QJsonArray history;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"two records, in list order",
         QJsonArray{chatRecord("u2", "public_chat_userid", "first"), chatRecord("u3", "public_chat_userid", "second")},
         "public 2|u2:Name of u2:first|u3:Name of u3:second"},
        {"an empty list empties it and resets its count", QJsonArray{}, "public 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ChatFixture f;
        // Three old messages are more than either history holds, so a refill that overwrote rows
        // without dropping the rest would leave one visible.
        for (const char* t : {"old 1", "old 2", "old 3"})
            f.receiver.onMessage("ChatReceivePublicMessageCommand", asBody(chatRecord("u9", "public_chat_userid", t)));
        // A view bound to the conversation: it must see the refill on the same object.
        ChatMessages* bound = &f.chat->publicChat();
        // Counts resets from here on, which leaves out the three messages filed above. The refill
        // has to reach a bound view as one reset, whatever the number of records.
        QSignalSpy reset(bound, &QAbstractItemModel::modelReset);
        int loaded = 0;
        // Counts how often the session announces a loaded history. The expected value is 1 for the
        // empty list as well, because the welcome text is sent again on this signal.
        f.session->loadedMessageHistorySignal().add([&] { ++loaded; });

        // The history is a JSON list at the top level of the text, without an object around it.
        f.receiver.onMessage("ChatRequestMessageHistoryReply", msgBody(json(c.history)));

        // Compares addresses: a view keeps its pointer to the conversation, so the refill may not
        // swap in a new object.
        EXPECT_EQ(&f.chat->publicChat(), bound);
        EXPECT_EQ(reset.count(), 1);
        EXPECT_EQ(bound->rowCount(), c.history.size());
        EXPECT_EQ(f.snapshot(), c.expected);
        EXPECT_EQ(loaded, 1);
    }
}

// Follows the welcome text through a join. It is filed once at the start, the history then
// replaces the public conversation and the text with it, and the history signal files it again,
// now behind the older messages. With one history record the count is 2, and the welcome stands
// last.
TEST(ChatMessageService, WelcomeTextAtJoinAndAgainAfterTheHistory) {
    struct Case {
        const char* what;
        const char* welcome;
        QString atJoin;
        QString afterHistory;
    };
    // The welcome's sender id and name are one blank each, which gives the piece " : :Welcome to
    // <b>the</b> sync" in the snapshot. For an empty text both calls add nothing, so only the
    // history record is left at the end.
    const std::vector<Case> cases = {
        {"a welcome text", "Welcome to <b>the</b> sync", "public 1| : :Welcome to <b>the</b> sync",
         "public 2|u2:Name of u2:earlier| : :Welcome to <b>the</b> sync"},
        {"an empty welcome text adds nothing", "", "public 0", "public 1|u2:Name of u2:earlier"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ChatFixture f;
        auto params = std::make_shared<ConferenceParameters>();
        // Loads only the member this test needs; the service reads the welcome text from these
        // parameters.
        params->load(QJsonObject{{"welcome", c.welcome}});
        ChatMessageService service;
        // Hands the service the fixture's own session and chat model, so what the service files
        // can be read through the fixture's snapshot.
        service.setCollaborators(f.session, params, f.chat);
        service.setupMessageSenderReceiver();  // no connection: nothing to register on
        // As the connect command does at the bring-up.
        f.session->loadedMessageHistorySignal().add([&] { service.sendWelcomeMessage(); });
        // The welcome at the join, sent before any history is there.
        service.sendWelcomeMessage();
        EXPECT_EQ(f.snapshot(), c.atJoin);
        // Goes to the receiver that the service set up, not to the fixture's. The listener above
        // runs inside this call, after the conversation has been refilled, so the welcome is
        // already in place for the next snapshot.
        service.receiver()->onMessage("ChatRequestMessageHistoryReply",
                                      msgBody(json(QJsonArray{chatRecord("u2", "public_chat_userid", "earlier")})));
        EXPECT_EQ(f.snapshot(), c.afterHistory);
    }
}

// Looks at the single fields of the welcome record, above all the time, which the snapshot leaves
// out.
TEST(ChatMessageService, WelcomeRecordFields) {
    ChatFixture f;
    auto params = std::make_shared<ConferenceParameters>();
    params->load(QJsonObject{{"welcome", "Hi"}});
    ChatMessageService service;
    service.setCollaborators(f.session, params, f.chat);
    service.setupMessageSenderReceiver();
    // Blank sender, the welcome text, the time of the call.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    service.sendWelcomeMessage();
    // Together with the time taken before the call this encloses the moment of sending.
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    // An ASSERT and not an EXPECT, because the next line reads the first element; with an empty
    // list the test has to stop here.
    ASSERT_EQ(f.chat->publicChat().messages().size(), 1u);
    const ChatMessage& m = f.chat->publicChat().messages()[0];
    // One blank, not an empty text. The snapshots of the welcome test contain the same blank.
    EXPECT_EQ(m.senderId, " ");
    EXPECT_EQ(m.name, " ");
    EXPECT_EQ(m.senderText, "Hi");
    // Both bounds are inclusive: the call can finish within one millisecond, and then before,
    // fromTime and after are the same number.
    EXPECT_GE(m.fromTime, before);
    EXPECT_LE(m.fromTime, after);
}

// Each case starts from a model with one public and one private message, sends one bad message and
// expects three things: the same snapshot, no history signal and a recorded rejection.
TEST(ChatMessageReceiver, MalformedMessagesChangeNothing) {
    // Starts from a complete record and takes one member out, so the rejection can be put down to
    // that member alone.
    const auto without = [](const char* member) {
        QJsonObject r = chatRecord("u2", "public_chat_userid", "x");
        r.remove(member);
        return r;
    };
    // The counterpart for wrong values: insert() overwrites the member that is already there, and
    // the rest of the record stays valid.
    const auto with = [](const char* member, const QJsonValue& v) {
        QJsonObject r = chatRecord("u2", "public_chat_userid", "x");
        r.insert(member, v);
        return r;
    };
    struct Case {
        const char* what;
        const char* name;
        QVariantMap body;
    };
    // The long text has 70 * 1024 = 71680 characters. In the last two histories a good record
    // stands before the bad entry: the reply must be refused as a whole, so the records have to be
    // checked before the old conversation is emptied or the first record is filed.
    const std::vector<Case> cases = {
        {"public: no message", "ChatReceivePublicMessageCommand", asBody(without("message"))},
        {"public: no fromUserID", "ChatReceivePublicMessageCommand", asBody(without("fromUserID"))},
        {"public: no fromTime", "ChatReceivePublicMessageCommand", asBody(without("fromTime"))},
        {"public: message a number", "ChatReceivePublicMessageCommand", asBody(with("message", 5))},
        {"public: fromTime a text", "ChatReceivePublicMessageCommand", asBody(with("fromTime", "soon"))},
        {"public: message a list", "ChatReceivePublicMessageCommand", asBody(with("message", QJsonArray{"a"}))},
        {"public: empty body", "ChatReceivePublicMessageCommand", {}},
        {"public: text over the cap", "ChatReceivePublicMessageCommand",
         asBody(with("message", QString(70 * 1024, QChar('a'))))},
        {"private: no toUserID", "ChatReceivePrivateMessageCommand", asBody(without("toUserID"))},
        {"private: no fromUsername", "ChatReceivePrivateMessageCommand", asBody(without("fromUsername"))},
        {"history: no msg", "ChatRequestMessageHistoryReply", {}},
        {"history: msg not JSON", "ChatRequestMessageHistoryReply", msgBody("[{\"chatType\":")},
        {"history: msg an object", "ChatRequestMessageHistoryReply", msgBody("{}")},
        {"history: msg a number", "ChatRequestMessageHistoryReply", QVariantMap{{"msg", 3}}},
        {"history: an entry that is no object", "ChatRequestMessageHistoryReply",
         msgBody(json(QJsonArray{chatRecord("u2", "public_chat_userid", "ok"), 7}))},
        {"history: one bad record among good ones", "ChatRequestMessageHistoryReply",
         msgBody(json(QJsonArray{chatRecord("u2", "public_chat_userid", "ok"), without("message")}))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ChatFixture f;
        // Puts something into both kinds of conversation. On an empty model a handler that wrongly
        // cleared them would go unnoticed.
        f.receiver.onMessage("ChatReceivePublicMessageCommand", asBody(chatRecord("u9", "public_chat_userid", "kept")));
        f.receiver.onMessage("ChatReceivePrivateMessageCommand", asBody(chatRecord("u8", "me_1", "kept too")));
        const QString before = f.snapshot();
        int loaded = 0;
        // A refused history must not be announced as loaded, or listeners such as the welcome text
        // would act on it.
        f.session->loadedMessageHistorySignal().add([&] { ++loaded; });
        f.receiver.onMessage(c.name, c.body);
        EXPECT_EQ(f.snapshot(), before);
        EXPECT_EQ(loaded, 0);
        // An unchanged model alone would not tell a refused message from a name the receiver
        // ignores. The recorded rejection shows that the message was recognised and turned down.
        EXPECT_TRUE(f.receiver.table().lastRejection().failed());
    }
}

// ---------------------------------------------------------------------------------------------

namespace {

// A renderer that takes any non-empty bytes and paints nothing, so the tests can run the slide
// model without real slide documents.
class AcceptingRenderer : public ISlideRenderer {
public:
    // Stores the result and returns it in one step. Loading empty bytes after a success therefore
    // sets the state back to not loaded.
    bool load(const QByteArray& b) override { return loaded_ = !b.isEmpty(); }
    bool loaded() const override { return loaded_; }
    // A default QSizeF is an invalid size, so this renderer offers no usable natural size even
    // after a successful load.
    QSizeF naturalSize() const override { return {}; }
    void paint(QPainter*, const QRectF&) const override {}
    QString error() const override { return {}; }

private:
    bool loaded_ = false;
};
// Gives out accepting renderers and counts them. The count shows work that the model's text does
// not: whether a refused message had already begun to build slides.
class CountingRenderers : public ISlideRendererFactory {
public:
    std::unique_ptr<ISlideRenderer> makeRenderer() override {
        ++made;
        return std::make_unique<AcceptingRenderer>();
    }
    // Grows by one per renderer and is not reset; a test compares it with a copy taken before the
    // message.
    int made = 0;
};

// Formats coordinates through the project's own number text, so whole values appear without
// decimals and others as they are: -10 and -5.5 in the region line.
QString num(double d) { return qv::num::numberText(d); }

// One session under two receivers, with a counter for each signal of its presentation list. The
// listeners hold the fixture's address, so it must stay where it was built; helpers take it by
// reference and must not copy it.
struct PresentationFixture {
    std::shared_ptr<UserSession> session = std::make_shared<UserSession>();
    std::shared_ptr<CountingRenderers> renderers = std::make_shared<CountingRenderers>();
    PresentMessageReceiver receiver;
    // Takes the session in its constructor and so has to be declared after it. The presentation
    // receiver gets its session through a setter in the constructor body.
    WhiteboardMessageReceiver whiteboard{session};
    int presentationChanges = 0, slideChanges = 0, regionChanges = 0, cursorUpdates = 0;
    int histories = 0, updates = 0, undos = 0, clears = 0;

    PresentationFixture() {
        // Session and renderer factory are set before a message can arrive, since tests send the
        // first one right after construction.
        receiver.setUserSession(session);
        receiver.setRendererFactory(renderers);
        PresentationList& l = list();
        // Each listener only counts and drops the signal's arguments. What a signal was about is
        // checked through the snapshot or the annotation ids.
        l.presentationChangeSignal().add([this] { ++presentationChanges; });
        l.slideChangeSignal().add([this] { ++slideChanges; });
        l.viewedRegionChangeSignal().add([this](double, double, double, double) { ++regionChanges; });
        l.cursorUpdateSignal().add([this](double, double) { ++cursorUpdates; });
        l.annotationHistorySignal().add([this] { ++histories; });
        l.annotationUpdatedSignal().add([this](const AnnotationPtr&) { ++updates; });
        l.annotationUndoSignal().add([this](const AnnotationPtr&) { ++undos; });
        l.annotationClearSignal().add([this] { ++clears; });
    }
    // Goes to the session's list each time, the same one both receivers work on, so slides filed
    // by one are found by the other.
    PresentationList& list() { return *session->presentationList(); }

    // Sends to the presentation receiver; draw() does the same for the whiteboard. Both wrap the
    // text as "msg", so a test that needs a body without it, or with a number in it, calls
    // onMessage directly.
    void present(const char* name, const QString& msg) { receiver.onMessage(name, msgBody(msg)); }
    void draw(const char* name, const QString& msg) { whiteboard.onMessage(name, msgBody(msg)); }

    // The whole presentation list as one text: presentations with their slots, slides, current
    // marks, viewed regions and annotations; the cursor.
    QString snapshot() {
        QStringList out;
        const PresentationList& l = list();
        for (const auto& p : l.presentations()) {
            // The first arg() call fills %1 and %2 together, and each later one fills the lowest
            // number left, so the calls must keep the order of the placeholders. "current" is the
            // presentation's own mark; SHOWN says that the list has it as the current one.
            out << QStringLiteral("%1 %2 slots=%3 current=%4 slide=%5%6")
                       .arg(p->id(), p->fileName())
                       .arg(p->slotCount())
                       .arg(p->current())
                       .arg(p->currentSlideNum())
                       .arg(p == l.currentPresentation() ? " SHOWN" : "");
            // Only slots that hold a slide are listed, so there can be fewer lines than
            // slotCount() says: a presentation with slots=6 may show a single slide.
            for (const auto& s : p->slides()) {
                QStringList a;
                // Type, id and status in the order in which the slide holds its annotations; a
                // slide without any gives "{}".
                for (const auto& an : s->annotations()) a << an->type() + ":" + an->anID() + ":" + an->status();
                out << QStringLiteral("  %1 %2 %3 %4 cur=%5 [%6 %7 %8 %9] {%10}")
                           .arg(num(s->slideNumber()), s->slideURI(), s->thumbURI(), s->txtURI())
                           .arg(s->current())
                           .arg(num(s->x()), num(s->y()), num(s->widthPercent()), num(s->heightPercent()))
                           .arg(a.join(","));
            }
        }
        // Until a cursor message arrives this reads "cursor -1,-1", which is why the expected
        // texts for an untouched list consist of just that line.
        out << "cursor " + num(l.cursorXPercent()) + "," + num(l.cursorYPercent());
        return out.join("\n");
    }
    // Puts the eight counters into one text in a fixed order. Comparing it checks both that the
    // expected signals fired and that no other one did.
    QString counts() const {
        return QStringLiteral("pres=%1 slide=%2 region=%3 cursor=%4 hist=%5 upd=%6 undo=%7 clear=%8")
            .arg(presentationChanges)
            .arg(slideChanges)
            .arg(regionChanges)
            .arg(cursorUpdates)
            .arg(histories)
            .arg(updates)
            .arg(undos)
            .arg(clears);
    }
};

// Builds one page record with the number n, counted from 1, also worked into its addresses. The
// fixed region 0, 10, 100, 80 is the "[0 10 100 80]" of the expected texts.
QJsonObject page(int n, bool current, bool underscores = false, const char* uri = nullptr) {
    const QString base = QStringLiteral("http://meet.example/p1/");
    // Tests the pointer and not the text: nullptr means the standard address, while "" is passed
    // on as an empty address, which one case needs.
    const QString swf = uri ? QString::fromUtf8(uri) : base + QString("slide-%1.swf").arg(n);
    // The same record with the other spelling of its member names. "num" and "current" are alike
    // in both, so only the addresses and the region test the second spelling.
    if (underscores)
        return {{"num", n},
                {"swf_uri", swf},
                {"thumb_uri", base + QString("t%1.png").arg(n)},
                {"txt_uri", base + QString("s%1.txt").arg(n)},
                {"current", current},
                {"x_offset", 0},
                {"y_offset", 10},
                {"width_ratio", 100},
                {"height_ratio", 80}};
    return {{"num", n},
            {"swfUri", swf},
            {"thumbUri", base + QString("t%1.png").arg(n)},
            {"txtUri", base + QString("s%1.txt").arg(n)},
            {"current", current},
            {"xOffset", 0},
            {"yOffset", 10},
            {"widthRatio", 100},
            {"heightRatio", 80}};
}
// The file name comes from the id: "p1" gives "p1.pdf". Messages that share or remove a
// presentation use that name, whereas the tests look it up by id.
QJsonObject presentation(const char* id, bool current, QJsonArray pages) {
    return {{"name", QString(id) + ".pdf"}, {"id", id}, {"current", current}, {"pages", pages}};
}
// The text of a getPresentationInfoReply, with a list under "presentations". A completed
// conversion carries a single record under "presentation" and is built separately.
QString info(QJsonArray presentations) { return json(QJsonObject{{"presentations", presentations}}); }

// The expected text for page records 1 to 3 with page 2 current. "slide=1" is an index counted
// from 0, so it stands for page 2, the line with cur=1. The literals are joined by the compiler; a
// break inside a region adds no new line.
const char* const threeSlides =
    "p1 p1.pdf slots=3 current=1 slide=1 SHOWN\n"
    "  1 http://meet.example/p1/slide-1.swf http://meet.example/p1/t1.png http://meet.example/p1/s1.txt cur=0 [0 10 "
    "100 80] {}\n"
    "  2 http://meet.example/p1/slide-2.swf http://meet.example/p1/t2.png http://meet.example/p1/s2.txt cur=1 [0 10 "
    "100 80] {}\n"
    "  3 http://meet.example/p1/slide-3.swf http://meet.example/p1/t3.png http://meet.example/p1/s3.txt cur=0 [0 10 "
    "100 80] {}\n"
    "cursor -1,-1";

}  // namespace

// Sends the messages of a case in order to one fixture and compares the complete list, then the
// number of presentation changes.
TEST(PresentMessageReceiver, PresentationRecords) {
    // Page 2 is the current one, neither first nor last, so a slide index left at a default or
    // counted from 1 would not give the expected slide=1.
    const QJsonArray camel{page(1, false), page(2, true), page(3, false)};
    const QJsonArray snake{page(1, false, true), page(2, true, true), page(3, false, true)};
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, QString>> messages;
        QString expected;
        int presentationChanges;
    };
    // In the p3 case six page records give six slots. Page 1 has an empty address and page 3 none,
    // so both stay without a slide; 0 and 9 lie outside 1 to 6; of the two records for page 2 the
    // later one wins, hence 2b.swf. No remaining page is current, so the slide index is -1. Where
    // the same record comes twice the list stays as it is, but the change is announced twice.
    const std::vector<Case> cases = {
        {"a current presentation: listed, its slides in place, shown once",
         {{"getPresentationInfoReply", info({presentation("p1", true, camel)})}},
         threeSlides,
         1},
        {"the member names with underscores give the same slides",
         {{"getPresentationInfoReply", info({presentation("p1", true, snake)})}},
         threeSlides,
         1},
        {"the same record again (reply, then conversion completed) adds no second presentation",
         {{"getPresentationInfoReply", info({presentation("p1", true, camel)})},
          {"conversionCompletedUpdateMessageCallback",
           json(QJsonObject{{"presentation", presentation("p1", true, camel)}})}},
         threeSlides,
         2},
        {"a presentation not marked current is only listed",
         {{"conversionCompletedUpdateMessageCallback",
           json(QJsonObject{{"presentation", presentation("p2", false, {page(1, true)})}})}},
         "p2 p2.pdf slots=1 current=0 slide=0\n"
         "  1 http://meet.example/p1/slide-1.swf http://meet.example/p1/t1.png http://meet.example/p1/s1.txt cur=1 [0 "
         "10 100 80] {}\n"
         "cursor -1,-1",
         0},
        {"a page without a document is skipped and keeps its slot; pages out of range are refused",
         {{"getPresentationInfoReply",
           info({presentation(
               "p3", true,
               {page(1, false, false, ""), page(2, false), QJsonObject{{"num", 3}, {"current", false}}, page(0, false),
                page(9, false), page(2, false, true, "http://meet.example/p1/2b.swf")})})}},
         "p3 p3.pdf slots=6 current=1 slide=-1 SHOWN\n"
         "  2 http://meet.example/p1/2b.swf http://meet.example/p1/t2.png http://meet.example/p1/s2.txt cur=0 [0 10 "
         "100 80] {}\n"
         "cursor -1,-1",
         1},
        {"a reply without presentations changes nothing", {{"getPresentationInfoReply", "{}"}}, "cursor -1,-1", 0},
        {"an empty list changes nothing", {{"getPresentationInfoReply", info({})}}, "cursor -1,-1", 0},
        {"progress messages change nothing",
         {{"conversionUpdateMessageCallback", "{}"},
          {"generatedSlideUpdateMessageCallback", "not even JSON"},
          {"pageCountExceededUpdateMessageCallback", "{}"},
          {"someOtherCallback", "{}"}},
         "cursor -1,-1",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PresentationFixture f;
        for (const auto& [name, msg] : c.messages) f.present(name, msg);
        EXPECT_EQ(f.snapshot(), c.expected);
        EXPECT_EQ(f.presentationChanges, c.presentationChanges);
    }
}

// Starts from p1 shown at its second slide and p2 merely listed, sends one message and checks
// slide index, shown presentation and signals.
TEST(PresentMessageReceiver, SlideRegionCursorRemoveAndShare) {
    struct Case {
        const char* what;
        const char* name;
        const char* msg;
        int slide;           // current slide index of p1 afterwards
        const char* shown;   // id of the shown presentation afterwards
        const char* counts;  // the signals fired
        const char* extra;   // a line of the snapshot that must be there ("" for none)
    };
    // "num" counts from 1 and the expected index from 0: 3 gives index 2, and 1.9 is cut to 1 and
    // gives index 0. For 4, 0 and 1e300 the index stays at the starting value 1. A double such as
    // 1e300 fits no int, and converting it directly is undefined in C++, so the range has to be
    // checked first.
    const std::vector<Case> cases = {
        {"num 3 makes the third slide current", "goToSlideCallback", R"({"num":3})", 2, "p1",
         "pres=0 slide=1 region=0 cursor=0 hist=0 upd=0 undo=0 clear=0", ""},
        {"a fraction is cut to a whole page number", "goToSlideCallback", R"({"num":1.9})", 0, "p1",
         "pres=0 slide=1 region=0 cursor=0 hist=0 upd=0 undo=0 clear=0", ""},
        {"a page number past the slides changes nothing", "goToSlideCallback", R"({"num":4})", 1, "p1",
         "pres=0 slide=0 region=0 cursor=0 hist=0 upd=0 undo=0 clear=0", ""},
        {"page 0 changes nothing", "goToSlideCallback", R"({"num":0})", 1, "p1",
         "pres=0 slide=0 region=0 cursor=0 hist=0 upd=0 undo=0 clear=0", ""},
        {"a huge page number changes nothing", "goToSlideCallback", R"({"num":1e300})", 1, "p1",
         "pres=0 slide=0 region=0 cursor=0 hist=0 upd=0 undo=0 clear=0", ""},
        {"the viewed region of the current slide", "moveCallback",
         R"({"xOffset":-10,"yOffset":-5.5,"widthRatio":50,"heightRatio":60})", 1, "p1",
         "pres=0 slide=0 region=1 cursor=0 hist=0 upd=0 undo=0 clear=0",
         "  2 http://meet.example/p1/slide-2.swf http://meet.example/p1/t2.png http://meet.example/p1/s2.txt cur=1 "
         "[-10 -5.5 50 60] {}"},
        {"the cursor", "PresentationCursorUpdateCommand", R"({"xPercent":0.25,"yPercent":0.75})", 1, "p1",
         "pres=0 slide=0 region=0 cursor=1 hist=0 upd=0 undo=0 clear=0", "cursor 0.25,0.75"},
        {"sharing a listed presentation shows it", "sharePresentationCallback", R"({"presentation":{"name":"p2.pdf"}})",
         1, "p2", "pres=1 slide=0 region=0 cursor=0 hist=0 upd=0 undo=0 clear=0", ""},
        {"sharing a file name not listed changes nothing", "sharePresentationCallback",
         R"({"presentation":{"name":"nope.pdf"}})", 1, "p1",
         "pres=0 slide=0 region=0 cursor=0 hist=0 upd=0 undo=0 clear=0", ""},
        {"removing takes the presentation out of the list", "removePresentationCallback", R"({"name":"p2.pdf"})", 1,
         "p1", "pres=0 slide=0 region=0 cursor=0 hist=0 upd=0 undo=0 clear=0", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PresentationFixture f;
        f.present("getPresentationInfoReply",
                  info({presentation("p1", true, {page(1, false), page(2, true), page(3, false)}),
                        presentation("p2", false, {page(1, true)})}));
        // Showing p1 has already fired signals, and the counts are to describe the message alone.
        // The other six counters are not reset, so the expected zeros also say that the setup did
        // not touch them.
        f.presentationChanges = f.slideChanges = 0;
        f.present(c.name, QString::fromUtf8(c.msg));
        // Fetched by id and not as the current presentation, because after the sharing case p2 is
        // the one shown.
        const auto p1 = f.list().getPresentationByID("p1");
        EXPECT_EQ(p1->currentSlideNum(), c.slide);
        EXPECT_EQ(f.list().currentPresentation()->id(), c.shown);
        EXPECT_EQ(f.counts(), c.counts);
        // Tests the first character, so "" skips the check.
        if (*c.extra) {
            // Splits the snapshot and looks for the whole line; a line that merely contains the
            // text does not count. On failure the full snapshot is printed.
            EXPECT_TRUE(f.snapshot().split('\n').contains(c.extra)) << f.snapshot().toStdString();
        }
        // The case is recognised by the start of its description, so that text has to go on
        // beginning with "removing" for the next check to run.
        if (QString(c.what).startsWith("removing")) {
            EXPECT_EQ(f.list().getPresentationByID("p2"), nullptr);
        }
    }
}

// Page 2 exists in p2, so the number itself would be valid. What stops the message is that p2 is
// only listed and no presentation is current.
TEST(PresentMessageReceiver, GoToSlideWithoutACurrentPresentation) {
    PresentationFixture f;
    f.present("conversionCompletedUpdateMessageCallback",
              json(QJsonObject{{"presentation", presentation("p2", false, {page(1, true), page(2, false)})}}));
    const QString before = f.snapshot();
    f.present("goToSlideCallback", R"({"num":2})");
    EXPECT_EQ(f.snapshot(), before);
    EXPECT_EQ(f.slideChanges, 0);
}

// Besides the snapshot this compares the signal counts and the number of renderers made, so a bad
// message may neither announce anything nor begin to build slides.
TEST(PresentMessageReceiver, MalformedMessagesChangeNothing) {
    const QJsonArray pages{page(1, true), page(2, false)};
    // The changed record is page 2, behind a sound page 1 and in a presentation that is not listed
    // yet. If page 1 were filed before page 2 is checked, p9 would appear in the snapshot.
    const auto brokenPage = [&](const char* member, const QJsonValue& v) {
        QJsonObject p = page(2, false);
        if (v.isUndefined())
            p.remove(member);
        else
            p.insert(member, v);
        return info({presentation("p9", true, {page(1, true), p})});
    };
    const auto brokenPresentation = [&](const char* member, const QJsonValue& v) {
        QJsonObject p = presentation("p9", true, pages);
        if (v.isUndefined())
            p.remove(member);
        else
            p.insert(member, v);
        return info({p});
    };
    struct Case {
        const char* what;
        const char* name;
        QVariantMap body;
    };
    // A page with an empty or missing address is merely skipped, as the record test shows, but an
    // address over the cap refuses the whole reply. Where p8 is complete and p9 is broken, p8 may
    // not be listed either: one bad record turns down all records of its message.
    const std::vector<Case> cases = {
        {"info: no msg", "getPresentationInfoReply", {}},
        {"info: msg not JSON", "getPresentationInfoReply", msgBody("{\"presentations\":[")},
        {"info: msg a list", "getPresentationInfoReply", msgBody("[]")},
        {"info: presentations not a list", "getPresentationInfoReply", msgBody(R"({"presentations":{}})")},
        {"info: a presentation that is no object", "getPresentationInfoReply", msgBody(R"({"presentations":[1]})")},
        {"info: a presentation without pages", "getPresentationInfoReply", msgBody(brokenPresentation("pages", {}))},
        {"info: a presentation without id", "getPresentationInfoReply", msgBody(brokenPresentation("id", {}))},
        {"info: current a text", "getPresentationInfoReply", msgBody(brokenPresentation("current", "yes"))},
        {"info: a page that is no object", "getPresentationInfoReply",
         msgBody(info({presentation("p9", true, {page(1, true), "page"})}))},
        {"info: a page without num", "getPresentationInfoReply", msgBody(brokenPage("num", {}))},
        {"info: a page with num a text", "getPresentationInfoReply", msgBody(brokenPage("num", "2"))},
        {"info: a page without xOffset", "getPresentationInfoReply", msgBody(brokenPage("xOffset", {}))},
        {"info: a page with current null", "getPresentationInfoReply",
         msgBody(brokenPage("current", QJsonValue::Null))},
        {"info: a page with an address over the text cap", "getPresentationInfoReply",
         msgBody(brokenPage("swfUri", QString(70 * 1024, QChar('h'))))},
        {"info: the second presentation broken refuses the first too", "getPresentationInfoReply",
         msgBody(info({presentation("p8", true, pages), QJsonObject{{"id", "p9"}}}))},
        {"conversion: no presentation", "conversionCompletedUpdateMessageCallback", msgBody("{}")},
        {"conversion: presentation a text", "conversionCompletedUpdateMessageCallback",
         msgBody(R"({"presentation":"p"})")},
        {"go to: no num", "goToSlideCallback", msgBody("{}")},
        {"go to: num a text", "goToSlideCallback", msgBody(R"({"num":"2"})")},
        {"go to: msg a number", "goToSlideCallback", QVariantMap{{"msg", 2}}},
        {"move: no heightRatio", "moveCallback", msgBody(R"({"xOffset":1,"yOffset":2,"widthRatio":3})")},
        {"move: xOffset null", "moveCallback",
         msgBody(R"({"xOffset":null,"yOffset":2,"widthRatio":3,"heightRatio":4})")},
        {"cursor: no yPercent", "PresentationCursorUpdateCommand", msgBody(R"({"xPercent":0.5})")},
        {"cursor: xPercent a text", "PresentationCursorUpdateCommand", msgBody(R"({"xPercent":"a","yPercent":1})")},
        {"remove: no name", "removePresentationCallback", msgBody("{}")},
        {"share: no presentation", "sharePresentationCallback", msgBody(R"({"name":"p1.pdf"})")},
        {"share: no name", "sharePresentationCallback", msgBody(R"({"presentation":{}})")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PresentationFixture f;
        f.present("getPresentationInfoReply", info({presentation("p1", true, pages)}));
        // Moves the cursor away from its -1,-1 start, so that a bad cursor message which reset or
        // half applied its values would show in the snapshot.
        f.present("PresentationCursorUpdateCommand", R"({"xPercent":0.1,"yPercent":0.2})");
        const QString before = f.snapshot();
        // The setup has fired signals of its own, so the counts are compared with this copy and
        // not with zeros.
        const QString countsBefore = f.counts();
        // Taken after the setup, which may have made renderers for p1. A higher number afterwards
        // would mean that slides of a refused message had been started.
        const int renderersBefore = f.renderers->made;
        // Called directly because some bodies have no "msg" or have a number in it, which
        // present() could not express.
        f.receiver.onMessage(c.name, c.body);
        EXPECT_EQ(f.snapshot(), before);
        EXPECT_EQ(f.counts(), countsBefore);
        EXPECT_EQ(f.renderers->made, renderersBefore);
        EXPECT_TRUE(f.receiver.table().lastRejection().failed());
    }
}

// ---------------------------------------------------------------------------------------------

namespace {

// The record's own whiteboardId is always "p1/1", even when it is sent in a history for "p1/2".
// Such a history is still filed on page 2, so the outer id of the reply decides.
QJsonObject shape(const char* type, const char* id, const char* status = "DRAW_END") {
    return {{"type", type}, {"id", id},       {"whiteboardId", "p1/1"}, {"status", status},
            {"color", 255}, {"thickness", 2}, {"transparency", false},  {"points", QJsonArray{10, 10, 40, 40}}};
}
// The count is given apart from the list so the two can disagree, and it is a double so that 1e300
// can be passed. An id such as "p1/2" names presentation p1 and page 2.
QString history(const char* whiteboardId, double count, QJsonArray shapes) {
    QJsonArray entries;
    // Each entry holds a single record under "shapes", in spite of the plural.
    for (const auto& s : shapes) entries.append(QJsonObject{{"shapes", s}});
    return json(QJsonObject{{"whiteboardId", whiteboardId}, {"count", count}, {"annotations", entries}});
}
// The record sits two levels deep, in "shape" within "shape". The malformed cases leave out each
// level in turn.
QString newAnnotation(const QJsonObject& s) { return json(QJsonObject{{"shape", QJsonObject{{"shape", s}}}}); }

// p1 with two slides, the first current.
void twoSlides(PresentationFixture& f) {
    f.present("getPresentationInfoReply", info({presentation("p1", true, {page(1, true), page(2, false)})}));
    // Showing p1 fires signals; with these two back at zero the expected counts describe the
    // whiteboard messages alone.
    f.presentationChanges = f.slideChanges = 0;
}

// The ids on one slide of p1 in their order, joined by commas, and "" for none. The index counts
// from 0, so 1 is page 2.
QString annotationsOf(PresentationFixture& f, int index) {
    QStringList out;
    // Both lookups are used without a check, so twoSlides() must have run and the index must be 0
    // or 1.
    for (const auto& a : f.list().getPresentationByID("p1")->getSlideAt(index)->annotations()) out << a->anID();
    return out.join(",");
}

}  // namespace

// Runs the messages of a case in order on two slides and compares both, so an annotation filed on
// the wrong slide is found as well as a missing one.
TEST(WhiteboardMessageReceiver, HistoryNewClearUndo) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, QString>> messages;
        const char* slide1;  // annotation ids on each slide afterwards
        const char* slide2;
        const char* counts;
    };
    // The smaller of count and list length limits what is filed: count 1 with a and b gives "a",
    // 1e300 gives "a,b", 0 and -3 give nothing. Records of an unknown type are then dropped one by
    // one, so line, hexagon, pencil with count 3 leaves "a,b". The history signal fires once per
    // reply, and only if something was filed on the current slide: in the clear case two histories
    // arrive but hist is 1, since the second is for page 2.
    const std::vector<Case> cases = {
        {"a history of the current slide is filed and announced once",
         {{"WhiteboardRequestAnnotationHistoryReply",
           history("p1/1", 2, {shape("rectangle", "a"), shape("ellipse", "b")})}},
         "a,b",
         "",
         "pres=0 slide=0 region=0 cursor=0 hist=1 upd=0 undo=0 clear=0"},
        {"a history of a slide that is not current is filed without a signal",
         {{"WhiteboardRequestAnnotationHistoryReply", history("p1/2", 1, {shape("line", "c")})}},
         "",
         "c",
         "pres=0 slide=0 region=0 cursor=0 hist=0 upd=0 undo=0 clear=0"},
        {"count 0 changes nothing",
         {{"WhiteboardRequestAnnotationHistoryReply", history("p1/1", 0, {shape("line", "c")})}},
         "",
         "",
         "pres=0 slide=0 region=0 cursor=0 hist=0 upd=0 undo=0 clear=0"},
        {"records that are no annotation are dropped; with none left nothing happens",
         {{"WhiteboardRequestAnnotationHistoryReply",
           history("p1/1", 2, {shape("hexagon", "x"), QJsonObject{{"type", "line"}}})}},
         "",
         "",
         "pres=0 slide=0 region=0 cursor=0 hist=0 upd=0 undo=0 clear=0"},
        {"a bad record among good ones is dropped alone",
         {{"WhiteboardRequestAnnotationHistoryReply",
           history("p1/1", 3, {shape("line", "a"), shape("hexagon", "x"), shape("pencil", "b")})}},
         "a,b",
         "",
         "pres=0 slide=0 region=0 cursor=0 hist=1 upd=0 undo=0 clear=0"},
        {"a huge count files the entries there are",
         {{"WhiteboardRequestAnnotationHistoryReply",
           history("p1/1", 1e300, {shape("line", "a"), shape("line", "b")})}},
         "a,b",
         "",
         "pres=0 slide=0 region=0 cursor=0 hist=1 upd=0 undo=0 clear=0"},
        {"a count below the list's length files that many",
         {{"WhiteboardRequestAnnotationHistoryReply", history("p1/1", 1, {shape("line", "a"), shape("line", "b")})}},
         "a",
         "",
         "pres=0 slide=0 region=0 cursor=0 hist=1 upd=0 undo=0 clear=0"},
        {"a negative count files nothing",
         {{"WhiteboardRequestAnnotationHistoryReply", history("p1/1", -3, {shape("line", "a")})}},
         "",
         "",
         "pres=0 slide=0 region=0 cursor=0 hist=0 upd=0 undo=0 clear=0"},
        {"a history for a slide or presentation not listed is dropped",
         {{"WhiteboardRequestAnnotationHistoryReply", history("p1/7", 1, {shape("line", "a")})},
          {"WhiteboardRequestAnnotationHistoryReply", history("zz/1", 1, {shape("line", "a")})}},
         "",
         "",
         "pres=0 slide=0 region=0 cursor=0 hist=0 upd=0 undo=0 clear=0"},
        {"a new annotation goes to the current slide, after the history",
         {{"WhiteboardRequestAnnotationHistoryReply", history("p1/1", 1, {shape("line", "a")})},
          {"WhiteboardNewAnnotationCommand", newAnnotation(shape("text", "t", "textCreated"))}},
         "a,t",
         "",
         "pres=0 slide=0 region=0 cursor=0 hist=1 upd=1 undo=0 clear=0"},
        {"a new annotation of an unknown kind changes nothing",
         {{"WhiteboardNewAnnotationCommand", newAnnotation(shape("star", "s", "DRAW_START"))}},
         "",
         "",
         "pres=0 slide=0 region=0 cursor=0 hist=0 upd=0 undo=0 clear=0"},
        {"undo removes the last annotation",
         {{"WhiteboardRequestAnnotationHistoryReply", history("p1/1", 2, {shape("line", "a"), shape("line", "b")})},
          {"WhiteboardUndoCommand", ""}},
         "a",
         "",
         "pres=0 slide=0 region=0 cursor=0 hist=1 upd=0 undo=1 clear=0"},
        {"undo on a slide without annotations changes nothing",
         {{"WhiteboardUndoCommand", ""}},
         "",
         "",
         "pres=0 slide=0 region=0 cursor=0 hist=0 upd=0 undo=0 clear=0"},
        {"clear empties the current slide only",
         {{"WhiteboardRequestAnnotationHistoryReply", history("p1/1", 1, {shape("line", "a")})},
          {"WhiteboardRequestAnnotationHistoryReply", history("p1/2", 1, {shape("line", "b")})},
          {"WhiteboardClearCommand", "not JSON: clear reads nothing"}},
         "",
         "b",
         "pres=0 slide=0 region=0 cursor=0 hist=1 upd=0 undo=0 clear=1"},
        {"names this client ignores",
         {{"WhiteboardIsWhiteboardEnabledReply", "{}"},
          {"WhiteboardEnableWhiteboardCommand", "{}"},
          {"WhiteboardChangePageCommand", "{}"},
          {"WhiteboardChangePresentationCommand", "{}"},
          {"WhiteboardSomethingNew", "{}"}},
         "",
         "",
         "pres=0 slide=0 region=0 cursor=0 hist=0 upd=0 undo=0 clear=0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PresentationFixture f;
        twoSlides(f);
        for (const auto& [name, msg] : c.messages) f.draw(name, msg);
        // Index 0 is page 1, the current slide; index 1 is page 2, which undo, clear and new
        // annotations must leave alone.
        EXPECT_EQ(annotationsOf(f, 0), c.slide1);
        EXPECT_EQ(annotationsOf(f, 1), c.slide2);
        EXPECT_EQ(f.counts(), c.counts);
    }
}

// Like the other malformed tests, with one annotation already on the current slide. Slides,
// signals and the recorded rejection are checked.
TEST(WhiteboardMessageReceiver, MalformedMessagesChangeNothing) {
    struct Case {
        const char* what;
        const char* name;
        QVariantMap body;
    };
    // A list with one valid entry, so that in most history cases the only defect is the member
    // named in the description.
    const QJsonArray good{QJsonObject{{"shapes", shape("line", "n")}}};
    // Lets a case write out just the members it wants, which history() cannot do because it sets
    // all three.
    const auto reply = [](QJsonObject o) { return msgBody(json(o)); };
    // An entry of the wrong form, such as 5 or an object without "shapes", refuses the whole reply
    // even though a good entry stands before it. That differs from an annotation of an unknown
    // type, which is dropped alone while its neighbours are filed.
    const std::vector<Case> cases = {
        {"history: no msg", "WhiteboardRequestAnnotationHistoryReply", {}},
        {"history: msg not JSON", "WhiteboardRequestAnnotationHistoryReply", msgBody("{\"count\":1,")},
        {"history: no whiteboardId", "WhiteboardRequestAnnotationHistoryReply",
         reply({{"count", 1}, {"annotations", good}})},
        {"history: whiteboardId a number", "WhiteboardRequestAnnotationHistoryReply",
         reply({{"whiteboardId", 1}, {"count", 1}, {"annotations", good}})},
        {"history: no count", "WhiteboardRequestAnnotationHistoryReply",
         reply({{"whiteboardId", "p1/1"}, {"annotations", good}})},
        {"history: count a text", "WhiteboardRequestAnnotationHistoryReply",
         reply({{"whiteboardId", "p1/1"}, {"count", "1"}, {"annotations", good}})},
        {"history: no annotations", "WhiteboardRequestAnnotationHistoryReply",
         reply({{"whiteboardId", "p1/1"}, {"count", 1}})},
        {"history: annotations an object", "WhiteboardRequestAnnotationHistoryReply",
         reply({{"whiteboardId", "p1/1"}, {"count", 1}, {"annotations", QJsonObject{}}})},
        {"history: an entry that is no object", "WhiteboardRequestAnnotationHistoryReply",
         reply({{"whiteboardId", "p1/1"}, {"count", 2}, {"annotations", QJsonArray{good[0], 5}}})},
        {"history: an entry without shapes", "WhiteboardRequestAnnotationHistoryReply",
         reply({{"whiteboardId", "p1/1"}, {"count", 2}, {"annotations", QJsonArray{good[0], QJsonObject{}}}})},
        {"new: no shape", "WhiteboardNewAnnotationCommand", msgBody("{}")},
        {"new: shape without shape", "WhiteboardNewAnnotationCommand", msgBody(R"({"shape":{}})")},
        {"new: shape.shape a text", "WhiteboardNewAnnotationCommand", msgBody(R"({"shape":{"shape":"line"}})")},
        {"new: msg not JSON", "WhiteboardNewAnnotationCommand", msgBody("{\"shape\":")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PresentationFixture f;
        twoSlides(f);
        // Gives the current slide an annotation, so a bad history that cleared the slide before
        // failing would change the snapshot.
        f.draw("WhiteboardRequestAnnotationHistoryReply", history("p1/1", 1, {shape("line", "kept")}));
        const QString before = f.snapshot();
        // The history just sent was announced, so this text already holds hist=1; the bad message
        // must not add to it.
        const QString countsBefore = f.counts();
        f.whiteboard.onMessage(c.name, c.body);
        EXPECT_EQ(f.snapshot(), before);
        EXPECT_EQ(f.counts(), countsBefore);
        // Shows that the message reached its handler and was turned down, which the unchanged
        // slides alone would not prove.
        EXPECT_TRUE(f.whiteboard.table().lastRejection().failed());
    }
}
