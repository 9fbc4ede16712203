#pragma once

#include <QVariantMap>
#include <memory>

#include "model/UserList.h"
#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/locksettings/ILockSettingsView.h"

class IUserSession;
class IUsersService;
class IUserUISession;
class IMain;
class IResourceManager;

// The meeting's viewer locks as five switches, sent together on apply. Only a moderator applies:
// the apply button shows while the local user is one, and a click checks again.
class LockSettingsViewMediator : public qv::di::Mediator<ILockSettingsView> {
public:
    // The request for the switches as they stand: each key true when its switch is off.
    static QVariantMap request(ILockSettingsView& view);

    void inject(qv::di::Injector& in);
    void initialize() override;
    void destroy() override;

private:
    void onApply();
    void onUserChange(const UserPtr& user, int code);
    void onStageResize(bool landscape);
    bool moderator() const;

    std::shared_ptr<IUserSession> userSession;
    std::shared_ptr<IUsersService> userService;
    std::shared_ptr<IUserUISession> userUISession;
    std::shared_ptr<IMain> main;
    std::shared_ptr<IResourceManager> resources;
    std::shared_ptr<UserList> users;
};
