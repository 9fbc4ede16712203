/*
 * Exercises the chat model from a single message record up to the session that sorts private
 * messages by partner. A record goes into a message list, which stores and counts it and then
 * signals; the session passes that signal on and adds a change signal for the conversation. A
 * recorder writes both kinds down as text, so the tests can compare their exact order. Expected
 * times are built in the device's own zone, so the results do not depend on where the tests run.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QSignalSpy>
#include <QTimeZone>
#include <cmath>
#include <limits>

#include "model/chat/ChatMessagesSession.h"
#include "util/ChatUtil.h"

namespace {

double localMsecs(int y, int mo, int d, int h, int mi) {
    return static_cast<double>(QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime).toMSecsSinceEpoch());
}

// The offset of 180 is deliberately not zero: if the list applied it, a message sent at 09:05
// would no longer show as "09:05".
ChatMessageVO record(const QString& from, const QString& text, double time = 0) {
    ChatMessageVO vo;
    vo.chatType = ChatMessageVO::PRIVATE_CHAT;
    vo.fromUserID = from;
    vo.fromUsername = from + QStringLiteral(" name");
    vo.fromColor = QStringLiteral("0");
    vo.fromTime = time;
    vo.fromTimezoneOffset = 180;
    vo.fromLang = QStringLiteral("en");
    vo.message = text;
    return vo;
}

// Everything the session announces, in order, as text.
struct Recorder {
    std::vector<QString> events;
    // The listeners capture `this`, so the recorder must stay in place for as long as the session
    // can still signal.
    void attach(ChatMessagesSession& s) {
        s.newChatMessageSignal().add([this](const QString& id, bool pub) {
            events.push_back(QStringLiteral("new:%1:%2").arg(id, pub ? "public" : "private"));
        });
        s.chatMessageChangeSignal().add([this](const QString& id) { events.push_back("change:" + id); });
    }
};

}  // namespace

TEST(ChatMessageVO, DefaultsAndPlainObjectForm) {
    ChatMessageVO vo;
    EXPECT_EQ(vo.toUserID, "public_chat_userid");
    EXPECT_EQ(vo.toUsername, "public_chat_username");
    // NaN marks a time that was not set, since 0 is a valid moment. ChatUtil::timeText turns it
    // into empty text.
    EXPECT_TRUE(std::isnan(vo.fromTime));

    vo = record("u1", "<b>hi</b> & http://x");
    // Too large for 32 bits but exact in a double, so a narrowing on the way into the map would
    // show.
    vo.fromTime = 1700000000123.0;
    vo.fromTimezoneOffset = -60;
    const QVariantMap o = vo.toObj();
    const QStringList keys{"chatType",           "fromUserID", "fromUsername", "fromColor",  "fromTime",
                           "fromTimezoneOffset", "fromLang",   "toUserID",     "toUsername", "message"};
    // Equal size together with the check of each key means that no key is missing and none is
    // extra.
    EXPECT_EQ(o.size(), keys.size());
    for (const auto& k : keys) EXPECT_TRUE(o.contains(k)) << k.toStdString();
    // The stored type matters as well as the value: the time must stay a double, and the colour
    // "0" must stay text.
    EXPECT_EQ(o["fromTime"].typeId(), QMetaType::Double);
    EXPECT_EQ(o["fromTime"].toDouble(), 1700000000123.0);
    EXPECT_EQ(o["fromTimezoneOffset"].toDouble(), -60);
    EXPECT_EQ(o["fromColor"].typeId(), QMetaType::QString);
    EXPECT_EQ(o["message"].toString(), "<b>hi</b> & http://x");
}

TEST(ChatUtil, LocalHoursAndMinutes) {
    struct Case {
        int h, m;
        const char* text;
    } cases[] = {{9, 5, "09:05"}, {0, 0, "00:00"}, {23, 59, "23:59"}, {12, 30, "12:30"}};
    for (const auto& c : cases) {
        const double t = localMsecs(2024, 3, 14, c.h, c.m);
        EXPECT_EQ(ChatUtil::timeText(t), c.text);
        const QDateTime d = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(t));
        EXPECT_EQ(ChatUtil::getHours(d) + ":" + ChatUtil::getMinutes(d), c.text);
    }
    // A date given in another zone is still shown in the device's own.
    const QDateTime tokyo(QDate(2024, 3, 14), QTime(9, 5), QTimeZone("Asia/Tokyo"));
    const QDateTime local = tokyo.toLocalTime();
    // The expected hour is computed, because it depends on the device: 09:05 in Tokyo is 00:05
    // UTC.
    EXPECT_EQ(ChatUtil::getHours(tokyo), QString::number(local.time().hour()).rightJustified(2, '0'));
    EXPECT_EQ(ChatUtil::getMinutes(tokyo), "05");
}

TEST(ChatUtil, TimesThatAreNotTimes) {
    // None of these fits a qint64, and converting such a double is undefined in C++. Empty text is
    // expected instead of an invented time.
    for (double t : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), 1e300, -1e300})
        EXPECT_EQ(ChatUtil::timeText(t), "") << t;
}

TEST(ChatMessages, AppendCountResetAndAnnounce) {
    ChatMessages chat;
    QSignalSpy inserted(&chat, &QAbstractItemModel::rowsInserted);
    std::vector<QString> senders;
    chat.chatMessageChangeSignal().add([&](const QString& id) {
        // Listeners run after the message is in the list and counted.
        EXPECT_EQ(chat.count(), static_cast<int>(senders.size()) + 1);
        // Added after the check, so at the first message `senders` is still empty and the expected
        // count is 0 + 1.
        senders.push_back(id);
    });

    // The sender's zone offset is not applied: 09:05 local stays 09:05.
    chat.newChatMessage(record("a", "first <i>not markup</i>", localMsecs(2024, 1, 2, 9, 5)));
    EXPECT_EQ(chat.newMessages(), 1u);
    ASSERT_EQ(chat.messages().size(), 1u);
    // Used only until the next append, which could move the stored elements.
    const ChatMessage& m = chat.messages()[0];
    EXPECT_EQ(m.senderId, "a");
    EXPECT_EQ(m.name, "a name");
    EXPECT_EQ(m.senderText, "first <i>not markup</i>");
    EXPECT_EQ(m.time, "09:05");
    EXPECT_EQ(chat.data(chat.index(0), ChatMessages::TimeRole).toString(), "09:05");
    EXPECT_EQ(chat.data(chat.index(0), ChatMessages::SenderTextRole).toString(), "first <i>not markup</i>");
    // There is no row 5, so the index is invalid and the answer is an invalid QVariant.
    EXPECT_FALSE(chat.data(chat.index(5), ChatMessages::NameRole).isValid());

    // Duplicates are kept, in arrival order, whatever their times.
    chat.newChatMessage(record("b", "same", 2000));
    chat.newChatMessage(record("b", "same", 1000));
    chat.newChatMessage(record("c", "x"));
    chat.newChatMessage(record("c", "y"));
    EXPECT_EQ(chat.newMessages(), 5u);
    // One insertion per message: the rows are announced singly, not in batches.
    EXPECT_EQ(inserted.count(), 5);
    EXPECT_EQ(chat.rowCount(), 5);
    EXPECT_EQ(chat.messages()[1].fromTime, 2000);
    EXPECT_EQ(chat.messages()[2].fromTime, 1000);

    // Sets the unread count back without a signal; the next message counts from 1 again.
    chat.resetNewMessages();
    EXPECT_EQ(chat.newMessages(), 0u);
    EXPECT_EQ(senders.size(), 5u);  // nothing announced by the reset
    chat.newChatMessage(record("d", "z"));
    EXPECT_EQ(chat.newMessages(), 1u);
    EXPECT_EQ(senders, (std::vector<QString>{"a", "b", "b", "c", "c", "d"}));
}

TEST(ChatMessages, HistoryReplacesTheList) {
    ChatMessages chat;
    chat.newChatMessage(record("a", "live 1"));
    chat.newChatMessage(record("a", "live 2"));
    QSignalSpy reset(&chat, &QAbstractItemModel::modelReset);

    // Rows and unread count have a reset call each. The history that follows is appended like live
    // messages, so its three entries count as new.
    chat.resetMessages();
    chat.resetNewMessages();
    for (const char* t : {"h1", "h2", "h3"}) chat.newChatMessage(record("b", t));
    // Only the clearing resets the model; the appends after it do not.
    EXPECT_EQ(reset.count(), 1);
    ASSERT_EQ(chat.messages().size(), 3u);
    EXPECT_EQ(chat.messages()[0].senderText, "h1");
    EXPECT_EQ(chat.messages()[2].senderText, "h3");
    EXPECT_EQ(chat.newMessages(), 3u);
}

TEST(ChatMessagesSession, PublicMessagesAreForwarded) {
    ChatMessagesSession s;
    Recorder r;
    r.attach(s);
    s.publicChat().newChatMessage(record("a", "hello"));
    // A public message raises just the "new" event, without the "change" that follows a private
    // one.
    EXPECT_EQ(r.events, (std::vector<QString>{"new:a:public"}));
    EXPECT_EQ(s.publicChat().newMessages(), 1u);
}

TEST(ChatMessagesSession, PrivateFilingAndSignalOrder) {
    ChatMessagesSession s;
    Recorder r;
    r.attach(s);

    // First message from a partner without a conversation: one is made, then the message is
    // announced as new (sender, private), then the conversation's change (partner).
    s.newPrivateMessage("x", "Xavier", record("x", "hi"));
    ASSERT_EQ(s.privateChats().count(), 1);
    auto x = s.privateChats().items()[0];
    EXPECT_EQ(x->userID(), "x");
    EXPECT_EQ(x->userName(), "Xavier");
    EXPECT_TRUE(x->userOnline());
    EXPECT_EQ(r.events, (std::vector<QString>{"new:x:private", "change:x"}));

    // The local user's own message to x, echoed back: filed with x, announced with its sender.
    r.events.clear();
    // The first argument picks the conversation, not the sender in the record. The name is used
    // only when a conversation is made, so "Xavier" stays.
    s.newPrivateMessage("x", "ignored name", record("me", "hello back"));
    EXPECT_EQ(s.privateChats().count(), 1);
    EXPECT_EQ(x->userName(), "Xavier");
    // The user's own echoed message counts as new too, hence 2.
    EXPECT_EQ(x->privateChat().newMessages(), 2u);
    EXPECT_EQ(x->privateChat().messages()[1].senderId, "me");
    EXPECT_EQ(r.events, (std::vector<QString>{"new:me:private", "change:x"}));

    // Another partner gets a conversation of its own, after the first.
    r.events.clear();
    s.newPrivateMessage("y", "Yara", record("y", "yo"));
    ASSERT_EQ(s.privateChats().count(), 2);
    EXPECT_EQ(s.privateChats().items()[1]->userID(), "y");
    // The message for y leaves the conversation with x and the public chat untouched.
    EXPECT_EQ(x->privateChat().count(), 2);
    EXPECT_EQ(s.publicChat().count(), 0);
    EXPECT_EQ(r.events, (std::vector<QString>{"new:y:private", "change:y"}));

    r.events.clear();
    // Raising the signal by hand reports a change without filing a message.
    s.chatMessageDispatchSignal("y");
    EXPECT_EQ(r.events, (std::vector<QString>{"change:y"}));
}

TEST(ChatMessagesSession, ConversationsAskedForAndMadeDirectly) {
    ChatMessagesSession s;
    Recorder r;
    r.attach(s);

    // Asking for a conversation makes an empty one silently. Asking again with another name
    // returns the same object and does not rename it.
    auto first = s.getPrivateMessages("p", "Paula");
    EXPECT_EQ(first->userName(), "Paula");
    EXPECT_EQ(first->privateChat().count(), 0);
    EXPECT_EQ(s.getPrivateMessages("p", "Other"), first);
    EXPECT_EQ(first->userName(), "Paula");
    EXPECT_EQ(s.privateChats().count(), 1);
    EXPECT_TRUE(r.events.empty());

    // Made directly, a second conversation with the same partner is appended; filing goes to
    // the first one.
    auto second = s.addUserToPrivateMessages("p", "Paula 2");
    EXPECT_NE(second, first);
    EXPECT_EQ(s.privateChats().count(), 2);
    EXPECT_TRUE(r.events.empty());
    s.newPrivateMessage("p", "", record("p", "m"));
    EXPECT_EQ(first->privateChat().count(), 1);
    EXPECT_EQ(second->privateChat().count(), 0);

    // A message in a directly made conversation is still forwarded.
    r.events.clear();
    second->privateChat().newChatMessage(record("p", "direct"));
    // No "change" follows here: that event belongs to newPrivateMessage, which this append
    // bypasses. The "new" event shows that forwarding is set up for directly made conversations
    // too.
    EXPECT_EQ(r.events, (std::vector<QString>{"new:p:private"}));

    PrivateChatMessage fresh;
    EXPECT_EQ(fresh.userID(), PrivateChatMessage::UNKNOWN_USER);
    EXPECT_EQ(fresh.userID(), "UNKNOWN USER");
}

TEST(ChatMessagesSession, ListRowsFollowTheirConversation) {
    ChatMessagesSession s;
    auto c = s.getPrivateMessages("p", "Paula");
    PrivateChatList& list = s.privateChats();
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    c->setUserOnline(false);
    c->privateChat().newChatMessage(record("p", "m"));
    // One change for the online flag and one for the message, so a view refreshes the row in both
    // cases.
    EXPECT_EQ(changed.count(), 2);
    const QModelIndex row = list.index(0);
    EXPECT_FALSE(list.data(row, PrivateChatList::UserOnlineRole).toBool());
    EXPECT_EQ(list.data(row, PrivateChatList::NewMessagesRole).toUInt(), 1u);
    EXPECT_EQ(list.data(row, PrivateChatList::ConversationRole).value<QObject*>(), c.get());
}

TEST(ChatMessagesSession, ConversationsOutliveTheSession) {
    // Declared outside the block so that this shared pointer keeps the conversation alive after
    // the session is destroyed.
    PrivateChatMessagePtr kept;
    {
        ChatMessagesSession s;
        kept = s.getPrivateMessages("p", "Paula");
    }
    // Its forwarding to the ended session is gone: appending reaches no dead listener.
    kept->privateChat().newChatMessage(record("p", "late"));
    EXPECT_EQ(kept->privateChat().count(), 1);
    // Checks the disconnection itself, since calling a dead listener need not crash visibly.
    EXPECT_EQ(kept->privateChat().chatMessageChangeSignal().numListeners(), 0u);
}
