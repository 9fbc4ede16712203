#pragma once

#include <memory>
#include <vector>

#include "view/navigation/pages/videochat/IVideoChatView.h"
#include "view/navigation/pages/videochat/UserStreamName.h"

#include "qv/di/MediatorMap.h"

class IUserSession;
class IUserUISession;
class IMain;
class IRuntime;
class IResourceManager;
class UserList;
class VideoProfile;

// Keeps the video chat page's stream list in step with the participants' cameras and the
// speaker stream, and chooses the one stream its player shows: in automatic mode the speaker
// stream, then the presenter's camera, then the stream already shown, then another
// participant's camera, the local user's own camera last; in manual mode the stream the user
// tapped or asked for from the user details page. The name of the stream shown outlives the
// page (currentStreamName of the page stack), so a later page returns to it.
class VideoChatViewMediator : public qv::di::Mediator<IVideoChatView> {
public:
    void inject(qv::di::Injector& in);
    void initialize() override;
    void destroy() override;

    // Exposed for tests: the state the choice runs on.
    const std::vector<UserStreamName>& rows() const { return dataProvider; }
    bool manualMode() const { return manualSelection; }
    const UserPtr& speakerUser() const { return speaker; }

    static const QString SPEAKER_ID;  // "sipVideoUser"

    // The choice: the row to show, by the order of preference, or none (the player is then
    // left as it is).
    struct Choice {
        UserPtr user;
        QString streamName;
    };
    static std::optional<Choice> choose(const std::vector<UserStreamName>& rows, const UserList& users,
                                        const UserPtr& speaker, const QString& currentStreamName);

private:
    void checkVideo(bool keepSameStream = false);
    void startStream(const UserPtr& user, const QString& streamName);
    void stopStream();
    void displayVideo(bool show);
    void addUserStreamNames(const UserPtr& user);
    void removeUserFromDataProvider(const QString& userID);
    std::vector<int> getUserStreamNamesByUserID(const QString& userID) const;
    UserPtr getDisplayedUser() const;
    void globalVideoStreamNameHandler();
    void onSelectStream(int index);
    void userAddedHandler(UserPtr user);
    void userRemovedHandler(QString userID);
    void userChangeHandler(UserPtr user, int code);
    void onPageTransitionStart(std::optional<QString> page);
    void stageOrientationChangingHandler();
    void areaChangeHandler();
    void restart(double boxWidth, double boxHeight);
    void refreshList();
    std::shared_ptr<VideoProfile> profileFor(const UserPtr& user, const QString& streamName) const;

    std::shared_ptr<IUserSession> userSession;
    std::shared_ptr<IUserUISession> uiSession;
    std::shared_ptr<IMain> main;
    std::shared_ptr<IRuntime> runtime;
    std::shared_ptr<IResourceManager> resources;
    std::shared_ptr<UserList> users;

    std::vector<UserStreamName> dataProvider;
    bool manualSelection = false;
    UserPtr speaker;
    UserPtr currentUser;
    QSizeF box;  // the box the current player was fitted into
    bool hasView = false;
};
