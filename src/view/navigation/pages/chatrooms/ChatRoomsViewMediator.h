#pragma once
// The chat rooms page: the public chat, the private conversations that hold messages and the
// new-chat row; unread badges; a tap opens the chat or the participant choice (a page on a
// phone, the split page's right pane in landscape).

#include <QStringList>
#include <memory>
#include <vector>

#include "model/UserList.h"
#include "model/chat/PrivateChatMessage.h"
#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/chatrooms/ChatListRow.h"
#include "view/navigation/pages/chatrooms/IChatRoomsView.h"

class IUserSession;
class IUserUISession;
class IChatMessagesSession;
class IMain;
class IResourceManager;
class ChatRoomsList;

class ChatRoomsViewMediator : public qv::di::Mediator<IChatRoomsView> {
public:
    ChatRoomsViewMediator();
    ~ChatRoomsViewMediator() override;

    void inject(qv::di::Injector& in);
    void initialize() override;
    void destroy() override;

    const ChatRoomsList* list() const { return list_.get(); }

private:
    QString text(const char* key) const;
    void addChat(const ChatListRowPtr& row, int position = -1);
    ChatListRowPtr privateRow(const PrivateChatMessagePtr& conversation, const UserPtr& user, bool online) const;
    void follow(const PrivateChatMessagePtr& conversation);
    void setPageTitle();
    int newChatRowIndex() const;

    void refreshList(const QString& senderId);
    void populateList(const QString& senderId);
    void newMessageReceived(const QString& partnerId);
    void userRemoved(const QString& userID);
    void userAdded(const UserPtr& user);
    void onIndexChangeHandler(int index);
    void userSelected(const QString& type, const QVariant& payload);
    void selectChat();
    void select(int index);
    void stageResized(bool landscape);

    std::shared_ptr<IUserSession> userSession;
    std::shared_ptr<IUserUISession> userUISession;
    std::shared_ptr<IChatMessagesSession> chat;
    std::shared_ptr<IMain> main;
    std::shared_ptr<IResourceManager> resources;

    std::shared_ptr<UserList> users;
    std::unique_ptr<ChatRoomsList> list_;
    QStringList addedIds;
    std::vector<std::pair<PrivateChatMessagePtr, qv::ListenerId>> followed;
    bool listeningForChangeView = false;
};
