#pragma once
// The user details page: one participant's name, role and media, and the actions on them: their
// camera, a private chat, and for a moderator clearing their status, making them presenter,
// promoting or demoting them (Zelto servers) and locking or unlocking them. On a phone an
// action closes the page; in landscape the page stays in the split page's right pane.

#include <QString>
#include <QVariant>
#include <memory>

#include "model/UserList.h"
#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/userdetais/IUserDetaisView.h"

class IUserSession;
class IUserUISession;
class IConferenceParameters;
class IMain;
class IResourceManager;
class ClearUserStatusSignal;
class PresenterSignal;
class ChangeRoleSignal;
class LockUserSignal;

class UserDetaisViewMediator : public qv::di::Mediator<IUserDetaisView> {
public:
    void inject(qv::di::Injector& in);
    void initialize() override;
    void destroy() override;

private:
    void userChanged(const UserPtr& user, int code);
    void userRemoved(const QString& userID);
    // The shown user's observable fields (its lock among them) change without any announcement.
    void shownUserPropertyChanged(const QString& property, const QVariant&, const QVariant&);
    void refill();
    bool isRoomLocked() const;
    void popPage();
    void stageOrientationChangingHandler(bool landscape);

    void onShowCamera();
    void onShowPrivateChat();
    void onClearStatus();
    void onMakePresenter();
    void onPromote();
    void onLock();
    void onUnlock();

    std::shared_ptr<IUserSession> userSession;
    std::shared_ptr<IUserUISession> userUISession;
    std::shared_ptr<IConferenceParameters> conferenceParameters;
    std::shared_ptr<IMain> main;
    std::shared_ptr<IResourceManager> resources;
    std::shared_ptr<ClearUserStatusSignal> clearUserStatusSignal;
    std::shared_ptr<PresenterSignal> presenterSignal;
    std::shared_ptr<ChangeRoleSignal> changeRoleSignal;
    std::shared_ptr<LockUserSignal> lockUserSignal;

    std::shared_ptr<UserList> users;
    UserPtr _user;
};
