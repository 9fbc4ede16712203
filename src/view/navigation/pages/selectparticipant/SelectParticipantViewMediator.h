#pragma once
// The select participant page: everyone in the meeting but the local user, live, and a pick
// that opens the private chat with the picked user.

#include <QHash>
#include <memory>

#include "model/UserList.h"
#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/selectparticipant/ISelectParticipantView.h"

class IUserSession;
class IUserUISession;
class IMain;
class IResourceManager;
class SelectParticipantList;

class SelectParticipantViewMediator : public qv::di::Mediator<ISelectParticipantView> {
public:
    SelectParticipantViewMediator();
    ~SelectParticipantViewMediator() override;

    void inject(qv::di::Injector& in);
    void initialize() override;
    void destroy() override;

    const SelectParticipantList* dataProvider() const { return dataProvider_.get(); }

private:
    void userAdded(const UserPtr& user);
    void userRemoved(const QString& userID);
    void userChanged(const UserPtr& user, int code);
    void onSelectUser(int index);
    void adjustForScreenRotation(bool landscape);

    std::shared_ptr<IUserSession> userSession;
    std::shared_ptr<IUserUISession> userUISession;
    std::shared_ptr<IMain> main;
    std::shared_ptr<IResourceManager> resources;

    std::shared_ptr<UserList> users;
    std::unique_ptr<SelectParticipantList> dataProvider_;
    QHash<QString, UserPtr> dicUserIdtoUser;
};
