/*
 * Declares the mediator that turns session, chat, page and runtime signals into calls on the menu
 * view. Its handlers are private and reached through the signals that initialize subscribes to and
 * destroy leaves. Between signals it holds only two flags and two lists of weak subscriptions
 * beside the injected objects.
 */
#pragma once

#include <QStringList>
#include <memory>
#include <vector>

#include "core/connection/IDeskshareConnection.h"
#include "core/resources/IResourceManager.h"
#include "core/runtime/ILocalNotifications.h"
#include "core/runtime/IRuntime.h"
#include "core/shell/IMain.h"
#include "model/IUserSession.h"
#include "model/IUserUISession.h"
#include "model/chat/IChatMessagesSession.h"
#include "model/presentation/PresentationList.h"
#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/common/IMenuButtonsView.h"

// The bottom menu, and the application's answers to the runtime: the screen's idle mode and the
// background notification on activation and deactivation, and a new join on an invocation with
// a join link. It lives as long as the application.
class MenuButtonsViewMediator : public qv::di::Mediator<IMenuButtonsView> {
public:
    // The notification is posted and cancelled under this one code; the two uses must stay the
    // same or it would not be cleared on activation.
    static inline const QString NOTIFICATION_CODE = QStringLiteral("running");
    // The pages the chat button leads to outside tablet landscape; there a split page replaces the
    // list.
    static inline const QStringList CHAT_PHONE_TARGETS{QStringLiteral("chatrooms"), QStringLiteral("chat"),
                                                       QStringLiteral("selectparticipant")};
    static inline const QStringList PARTICIPANTS_PHONE_TARGETS{QStringLiteral("participants"),
                                                               QStringLiteral("userdetais")};

    // Must be called before initialize, which uses the pointers at once.
    void inject(qv::di::Injector& in);
    void initialize() override;
    void destroy() override;

private:
    void onActivate();
    void onDeactivate();
    void onInvoke(const QStringList& arguments);
    void onPushToTalkPress();
    void onPushToTalkRelease();
    void onStageResize();
    void onLoading(bool loading);
    void onPageChanged(const std::optional<QString>& page, bool removed, int transition);
    void onGuestAdded(const std::shared_ptr<User>& guest);
    void onGuestRemoved(const QString& userID);
    void onUserChangeGuestBadge(const std::shared_ptr<User>& user, int code);
    void onNewChatMessage(const QString& senderId, bool publicMessage);
    void onPresentationChange();
    void onSlideChange();
    void onUserChangePushToTalk(const std::shared_ptr<User>& user, int code);
    void onLogout();
    void onAssignedDeskshare();
    void onStreaming(bool streaming);
    // Listens to the push-to-talk signal and is also called directly at the end of initialize.
    void updatePushToTalk();
    bool pushToTalkOn() const;
    void checkGuestBadge();

    std::shared_ptr<IUserSession> userSession;
    std::shared_ptr<IUserUISession> userUISession;
    std::shared_ptr<IChatMessagesSession> chatMessagesSession;
    std::shared_ptr<IRuntime> runtime;
    std::shared_ptr<IMain> main;
    std::shared_ptr<IResourceManager> texts;
    std::shared_ptr<ILocalNotifications> notifications;

    // Set by onLogout and not cleared again in this class; it holds back the background
    // notification.
    bool loggingOut = false;
    // True from initialize until the first loading has ended.
    bool loadingFollowed = false;
    // Presentations whose slide signal has been subscribed to, weak so that this list does not
    // prolong their life; destroy locks each entry to remove the listener.
    std::vector<std::weak_ptr<Presentation>> slideSubscriptions;
    std::vector<std::weak_ptr<IDeskshareConnection>> streamingSubscriptions;
};
