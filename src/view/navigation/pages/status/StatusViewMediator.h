/*
 * Declares a mediator that works in three stages: inject fetches the shared objects, initialize
 * attaches the listeners and selects the first row, and destroy detaches those same listeners.
 */
#pragma once

#include <memory>

#include "command/MoodSignal.h"
#include "model/UserList.h"
#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/status/IStatusView.h"

class IUserSession;
class IUserUISession;
class IMain;
class IResourceManager;

// The status page: the selected row mirrors the local user's status; a choice sends it.
class StatusViewMediator : public qv::di::Mediator<IStatusView> {
public:
    void inject(qv::di::Injector& in);
    void initialize() override;
    void destroy() override;

private:
    void selectStatus(const QString& status);
    void onSelectionChange(int index);
    void onUserChange(const UserPtr& user, int code);
    void onStageResize(bool landscape);

    std::shared_ptr<IUserSession> userSession;
    std::shared_ptr<IUserUISession> userUISession;
    std::shared_ptr<MoodSignal> moodSignal;
    std::shared_ptr<IMain> main;
    std::shared_ptr<IResourceManager> resources;
    // Null until initialize takes it from the session; kept so that destroy detaches from the very
    // list it listened to.
    std::shared_ptr<UserList> users;
};
