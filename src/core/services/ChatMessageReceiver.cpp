#include "core/services/ChatMessageReceiver.h"

#include "core/services/MessageFields.h"
#include "model/IUserSession.h"
#include "model/chat/IChatMessagesSession.h"

namespace {

// The ten members of a chat record; none when one is missing or of the wrong kind. Numbers
// are accepted where a server sends a colour or a language code as a number.
template <class Source>
std::optional<ChatMessageVO> readRecord(const Source& src) {
    const auto textOf = [&](const char* key) -> std::optional<QString> {
        if (auto t = msgfields::text(src, QString::fromLatin1(key))) return t;
        if (auto n = msgfields::number(src, QString::fromLatin1(key))) return qv::num::numberText(*n);
        return std::nullopt;
    };
    ChatMessageVO r;
    const auto chatType = textOf("chatType");
    const auto fromUserID = textOf("fromUserID");
    const auto fromUsername = textOf("fromUsername");
    const auto fromColor = textOf("fromColor");
    const auto fromTime = msgfields::number(src, QStringLiteral("fromTime"));
    const auto fromTimezoneOffset = msgfields::number(src, QStringLiteral("fromTimezoneOffset"));
    const auto fromLang = textOf("fromLang");
    const auto toUserID = textOf("toUserID");
    const auto toUsername = textOf("toUsername");
    // The text itself only as a text: it is kept exactly as it came.
    const auto message = msgfields::text(src, QStringLiteral("message"));
    if (!chatType || !fromUserID || !fromUsername || !fromColor || !fromTime || !fromTimezoneOffset || !fromLang ||
        !toUserID || !toUsername || !message)
        return std::nullopt;
    r.chatType = *chatType;
    r.fromUserID = *fromUserID;
    r.fromUsername = *fromUsername;
    r.fromColor = *fromColor;
    r.fromTime = *fromTime;
    r.fromTimezoneOffset = *fromTimezoneOffset;
    r.fromLang = *fromLang;
    r.toUserID = *toUserID;
    r.toUsername = *toUsername;
    r.message = *message;
    return r;
}

}  // namespace

ChatMessageReceiver::Decoded ChatMessageReceiver::decode(const QString& messageName, const QVariantMap& body) {
    if (messageName == QLatin1String("ChatReceivePublicMessageCommand")) {
        if (auto r = readRecord(body)) return PublicMessage{*r};
    } else if (messageName == QLatin1String("ChatReceivePrivateMessageCommand")) {
        if (auto r = readRecord(body)) return PrivateMessage{*r};
    } else if (messageName == QLatin1String("ChatRequestMessageHistoryReply")) {
        const auto json = msgfields::msgJson(body);
        if (!json || !json->isArray()) return {};
        const QJsonArray list = json->toArray();
        History h;
        h.records.reserve(static_cast<std::size_t>(list.size()));
        for (const QJsonValue& entry : list) {
            if (!entry.isObject()) return {};
            auto r = readRecord(entry.toObject());
            // One bad record refuses the whole reply: the public conversation keeps what it has.
            if (!r) return {};
            h.records.push_back(std::move(*r));
        }
        return h;
    }
    return {};
}

ChatMessageReceiver::ChatMessageReceiver(std::shared_ptr<IUserSession> session,
                                         std::shared_ptr<IChatMessagesSession> chat)
    : session_(std::move(session)), chat_(std::move(chat)) {}

void ChatMessageReceiver::onMessage(const QString& messageName, const QVariantMap& body) {
    if (!chat_) return;
    std::visit(
        [this](const auto& m) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(m)>, std::monostate>) apply(m);
        },
        decode(messageName, body));
}

void ChatMessageReceiver::apply(const PublicMessage& m) { chat_->publicChat().newChatMessage(m.record); }

void ChatMessageReceiver::apply(const PrivateMessage& m) {
    const ChatMessageVO& r = m.record;
    const QString me = session_ ? session_->userId() : QString();
    // A message of ours, echoed back, belongs to the conversation with its recipient.
    const bool mine = !me.isEmpty() && r.fromUserID == me;
    if (mine)
        chat_->newPrivateMessage(r.toUserID, r.toUsername, r);
    else
        chat_->newPrivateMessage(r.fromUserID, r.fromUsername, r);
}

void ChatMessageReceiver::apply(const History& h) {
    // The same conversation object is refilled, so a view bound to it keeps following it.
    ChatMessages& publicChat = chat_->publicChat();
    publicChat.resetMessages();
    publicChat.resetNewMessages();
    for (const ChatMessageVO& r : h.records) publicChat.newChatMessage(r);
    if (session_) session_->loadedMessageHistorySignal().dispatch();
}
