#pragma once
// The chat page: one conversation, public or private, its messages as the chat model holds them,
// and sending what the user typed, within the meeting's chat locks and the partner's presence.

#include <memory>

#include "model/UserList.h"
#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/chat/IChatView.h"

class IUserSession;
class IUserUISession;
class IChatMessagesSession;
class IChatMessageService;
class IMain;
class IResourceManager;
class IRuntime;
class ChatMessages;
class LockSignal;

class ChatViewMediator : public qv::di::Mediator<IChatView> {
public:
    ChatViewMediator();
    ~ChatViewMediator() override;

    void inject(qv::di::Injector& in);
    void initialize() override;
    void destroy() override;

    bool publicChat() const { return publicChat_; }
    bool lockApplies() const { return locked_; }
    bool partnerPresent() const { return partnerPresent_; }

private:
    QString text(const char* key) const;
    bool computeLock() const;
    void applyEnabling();
    void disableChat(bool locked);
    void setTitle();
    void userRemoved(const QString& userID);
    void userAdded(const UserPtr& user);
    void onSendButtonClick();
    void onKeyDown(int key);
    void onSendSucess(const QString&);
    void onSendFailure(const QString&);
    void scrollUpdate(double contentHeight, double visibleHeight, double firstRowHeight);
    void onLink(const QString& address);
    void adjustForScreenRotation(bool landscape);

    std::shared_ptr<IUserSession> userSession;
    std::shared_ptr<IUserUISession> userUISession;
    std::shared_ptr<IChatMessagesSession> chat;
    std::shared_ptr<IChatMessageService> chatService;
    std::shared_ptr<IMain> main;
    std::shared_ptr<IResourceManager> resources;
    std::shared_ptr<IRuntime> runtime;

    std::shared_ptr<UserList> users;
    LockSignal* lockSignal = nullptr;
    ChatMessages* dataProvider = nullptr;
    // Keeps a private conversation alive while it is shown.
    std::shared_ptr<void> conversation;
    bool publicChat_ = false;
    // The partner of a private chat, by id and name: a row may name a partner who has left.
    QString partnerId;
    QString partnerName;
    QString title;
    bool partnerPresent_ = true;
    bool locked_ = false;
    bool awaitingResult = false;
    double deltaHeight = 0;
};
