#include "core/services/ChatMessageReceiver.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <limits>

#include "model/IUserSession.h"
#include "model/chat/IChatMessagesSession.h"

using qv::msg::Fields;
using qv::msg::Problem;
using qv::msg::Rejection;

namespace {

constexpr double anyNumber = std::numeric_limits<double>::max();

ChatMessageVO readRecord(Fields& f) {
    ChatMessageVO r;
    r.chatType = f.text(QLatin1StringView("chatType"));
    r.fromUserID = f.text(QLatin1StringView("fromUserID"));
    r.fromUsername = f.text(QLatin1StringView("fromUsername"));
    r.fromColor = f.text(QLatin1StringView("fromColor"));
    r.fromTime = f.number(QLatin1StringView("fromTime"), -anyNumber, anyNumber);
    r.fromTimezoneOffset = f.number(QLatin1StringView("fromTimezoneOffset"), -anyNumber, anyNumber);
    r.fromLang = f.text(QLatin1StringView("fromLang"));
    r.toUserID = f.text(QLatin1StringView("toUserID"));
    r.toUsername = f.text(QLatin1StringView("toUsername"));
    // Kept exactly as it came: it is shown as plain text.
    r.message = f.text(QLatin1StringView("message"));
    return r;
}

}  // namespace

std::optional<ChatMessageVO> ChatMessageReceiver::decodeMessage(const QVariantMap& body, Rejection& why) {
    Fields f(QJsonObject::fromVariantMap(body), why);
    ChatMessageVO r = readRecord(f);
    if (!f.ok()) return std::nullopt;
    return r;
}

std::optional<ChatMessageReceiver::History> ChatMessageReceiver::decodeHistory(const QVariantMap& body,
                                                                               Rejection& why) {
    // This one `msg` is a list, not an object; the same caps apply.
    const qv::msg::Limits limits;
    const auto parsed = qv::msg::parseMsgList(body, why, limits);
    if (!parsed) return std::nullopt;
    // Read as the list member of an object, so the list's cap and the element rules apply.
    Fields outer(QJsonObject{{QStringLiteral("msg"), *parsed}}, why, limits);
    const QJsonArray list = outer.list(QLatin1StringView("msg"));
    History h;
    h.records.reserve(static_cast<std::size_t>(list.size()));
    for (qsizetype i = 0; i < list.size() && outer.ok(); ++i) {
        Fields f = outer.element(list, i, QLatin1StringView("msg"));
        ChatMessageVO r = readRecord(f);
        if (f.ok()) h.records.push_back(std::move(r));
    }
    // One bad record refuses the whole reply: the public conversation keeps what it has.
    if (!outer.ok()) return std::nullopt;
    return h;
}

ChatMessageReceiver::ChatMessageReceiver(std::shared_ptr<IUserSession> session,
                                         std::shared_ptr<IChatMessagesSession> chat)
    : session_(std::move(session)), chat_(std::move(chat)) {
    table_.add<ChatMessageVO>(QStringLiteral("ChatReceivePublicMessageCommand"), &decodeMessage,
                              [this](const ChatMessageVO& r) { applyPublic(r); });
    table_.add<ChatMessageVO>(QStringLiteral("ChatReceivePrivateMessageCommand"), &decodeMessage,
                              [this](const ChatMessageVO& r) { applyPrivate(r); });
    table_.add<History>(QStringLiteral("ChatRequestMessageHistoryReply"), &decodeHistory,
                        [this](const History& h) { applyHistory(h); });
}

bool ChatMessageReceiver::handle(const QString& messageName, const QVariantMap& body) {
    return chat_ && table_.handle(messageName, body);
}

void ChatMessageReceiver::applyPublic(const ChatMessageVO& record) { chat_->publicChat().newChatMessage(record); }

void ChatMessageReceiver::applyPrivate(const ChatMessageVO& r) {
    const auto session = session_.lock();
    const QString me = session ? session->userId() : QString();
    // A message of ours, echoed back, belongs to the conversation with its recipient.
    if (!me.isEmpty() && r.fromUserID == me)
        chat_->newPrivateMessage(r.toUserID, r.toUsername, r);
    else
        chat_->newPrivateMessage(r.fromUserID, r.fromUsername, r);
}

void ChatMessageReceiver::applyHistory(const History& h) {
    // The same conversation object is refilled, so a view bound to it keeps following it.
    ChatMessages& publicChat = chat_->publicChat();
    publicChat.resetMessages();
    publicChat.resetNewMessages();
    for (const ChatMessageVO& r : h.records) publicChat.newChatMessage(r);
    if (const auto session = session_.lock()) session->loadedMessageHistorySignal().dispatch();
}
