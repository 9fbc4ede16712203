#pragma once
// The participants page: one row per participant in the order the page met them, the count in
// the title, a tap to the user's details (a page on a phone, the split page's right pane in
// landscape), and for moderators the waiting guests with their answers.

#include <QHash>
#include <memory>

#include "model/UserList.h"
#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/participants/IParticipantsView.h"

class IUserSession;
class IUserUISession;
class IUsersService;
class IMain;
class IResourceManager;
class ParticipantsListModel;
class GuestsListModel;

class ParticipantsViewMediator : public qv::di::Mediator<IParticipantsView> {
public:
    ParticipantsViewMediator();
    ~ParticipantsViewMediator() override;

    void inject(qv::di::Injector& in);
    void initialize() override;
    void destroy() override;

    const ParticipantsListModel* dataProvider() const { return dataProvider_.get(); }
    const GuestsListModel* dataProviderGuests() const { return dataProviderGuests_.get(); }

private:
    void addUser(const UserPtr& user);
    void userRemoved(const QString& userID);
    void userChanged(const UserPtr& user, int code);
    void setPageTitle();
    void onSelectParticipant(int index);
    void stageOrientationChangingHandler(bool landscape);

    void addGuest(const UserPtr& guest);
    void guestRemoved(const QString& userID);
    void onSelectGuest(const GuestResponseEvent& event);
    void allowAllGuests();
    void denyAllGuests();
    // The local user's record as the list holds it now: it may arrive after the page opened.
    bool localUserIsModerator() const;
    void setGuestsVisibility(bool shown);

    std::shared_ptr<IUserSession> userSession;
    std::shared_ptr<IUserUISession> userUISession;
    std::shared_ptr<IUsersService> usersService;
    std::shared_ptr<IMain> main;
    std::shared_ptr<IResourceManager> resources;

    std::shared_ptr<UserList> users;
    std::shared_ptr<UserList> guests;
    std::unique_ptr<ParticipantsListModel> dataProvider_;
    QHash<QString, UserPtr> dicUserIdtoUser;
    std::unique_ptr<GuestsListModel> dataProviderGuests_;
    QHash<QString, UserPtr> dicUserIdtoGuest;
};
