/*
 * Ties the chat's sending and receiving sides to one session. The collaborators come first,
 * through inject or setCollaborators, then setupMessageSenderReceiver builds the sender and
 * receiver from them. Until that setup, sends, history requests and the welcome message do
 * nothing.
 */
#include "core/services/ChatMessageService.h"

#include <QDateTime>

#include "core/connection/IQuorviaConnection.h"
#include "core/services/ChatMessageReceiver.h"
#include "core/services/ChatMessageSender.h"
#include "model/IConferenceParameters.h"
#include "model/IUserSession.h"
#include "model/chat/IChatMessagesSession.h"

// The signals are made here rather than in the setup, so listeners can subscribe before a
// connection exists and stay subscribed when the sender is replaced.
ChatMessageService::ChatMessageService()
    : onSuccess_(std::make_shared<SendMessageOnSuccessSignal>()),
      onFailure_(std::make_shared<SendMessageOnFailureSignal>()) {}

// Defined here because destroying the unique_ptr needs the complete ChatMessageSender, which the
// header only declares.
ChatMessageService::~ChatMessageService() = default;

void ChatMessageService::inject(qv::di::Injector& in) {
    userSession_ = in.get<IUserSession>();
    conferenceParameters_ = in.get<IConferenceParameters>();
    chatMessagesSession_ = in.get<IChatMessagesSession>();
}

void ChatMessageService::setCollaborators(std::shared_ptr<IUserSession> session,
                                          std::shared_ptr<IConferenceParameters> parameters,
                                          std::shared_ptr<IChatMessagesSession> chat) {
    userSession_ = std::move(session);
    conferenceParameters_ = std::move(parameters);
    chatMessagesSession_ = std::move(chat);
}

void ChatMessageService::setupMessageSenderReceiver() {
    sender_ = std::make_unique<ChatMessageSender>(userSession_, onSuccess_, onFailure_);
    receiver_ = std::make_shared<ChatMessageReceiver>(userSession_, chatMessagesSession_);
    // Without a connection the receiver still exists but is registered nowhere: it can file the
    // welcome message, yet gets nothing from a server until another setup runs.
    if (const auto connection = userSession_ ? userSession_->mainConnection() : nullptr)
        connection->addMessageListener(receiver_);
}

void ChatMessageService::getPublicChatMessages() {
    if (sender_) sender_->getPublicChatMessages();
}

void ChatMessageService::sendPublicMessage(const ChatMessageVO& message) {
    if (sender_) sender_->sendPublicMessage(message);
}

void ChatMessageService::sendPrivateMessage(const ChatMessageVO& message) {
    if (sender_) sender_->sendPrivateMessage(message);
}

void ChatMessageService::sendWelcomeMessage() {
    const QString welcome = conferenceParameters_ ? conferenceParameters_->welcome() : QString();
    // The receiver does the filing, so a welcome asked for before the setup is dropped, not kept
    // for later.
    if (welcome.isEmpty() || !receiver_) return;
    const QString blank = QStringLiteral(" ");
    ChatMessageVO m;
    m.chatType = ChatMessageVO::PUBLIC_CHAT;
    m.fromUserID = blank;
    m.fromUsername = blank;
    // Red 1, green 80, blue 171.
    m.fromColor = QStringLiteral("86187");
    m.fromLang = QStringLiteral("en");
    // One reading of the clock gives both the time and the offset, so the two agree. At two hours
    // ahead of UTC, offsetFromUtc is 7200 seconds and the stored offset is -120.
    const QDateTime now = QDateTime::currentDateTime();
    m.fromTime = static_cast<double>(now.toMSecsSinceEpoch());
    // Minutes to add to local time to reach UTC.
    m.fromTimezoneOffset = -now.offsetFromUtc() / 60.0;
    m.toUserID = blank;
    m.toUsername = blank;
    m.message = welcome;
    // Filed exactly as a public message from the server would be; nothing is sent.
    receiver_->onMessage(QStringLiteral("ChatReceivePublicMessageCommand"), m.toObj());
}
