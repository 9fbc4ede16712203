#pragma once

#include <QString>
#include <memory>

#include "command/ClearUserStatusSignal.h"
#include "command/MoodSignal.h"
#include "model/UserList.h"
#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/profile/IProfileView.h"

class IUserSession;
class IUserUISession;
class IConferenceParameters;
class IUsersService;
class IMain;
class IResourceManager;

// The profile menu: the flavour state, the camera lock, the moderator's management buttons as the
// local user's role changes, the status button's style, the actions and where each one leads.
class ProfileViewMediator : public qv::di::Mediator<IProfileView> {
public:
    static inline const QString STATE_QVA = QStringLiteral("qva");
    static inline const QString STATE_ZELTO = QStringLiteral("zelto");
    static inline const QString STATUS_STYLE_SUFFIX =
        QStringLiteral(" profileSettingsButtonStyle videoAudioSettingStyle contentFontSize");
    static inline const QString LOWER_ALL_HANDS_STYLE =
        QStringLiteral("lowerAllHandsButtonStyle videoAudioSettingStyle contentFontSize");

    // The status button's whole style name for a status; a text that is no status gets the
    // no-status look.
    static QString statusButtonStyle(const QString& status);

    void inject(qv::di::Injector& in);
    void initialize() override;
    void destroy() override;

private:
    void applyStatus(const UserPtr& user);
    void applyCameraLock(bool locked);
    void showManagement(bool shown);
    void applyMuteState(bool muted);
    void onUserChange(const UserPtr& user, int code);
    void onMeetingMuted(bool muted);
    void onStageResize(bool landscape);
    void navigate(const QString& page);

    void logoutClick();
    void raiseHandClick();
    void onClearAllButton();
    void onMuteAllButton();
    void onUnmuteAllButton();
    void onMuteAllExceptPresenterButton();
    void onStatusClick();
    void onShareCameraClick();
    void onShareMicClick();
    void onLockViewersClick();

    std::shared_ptr<IUserSession> userSession;
    std::shared_ptr<IUserUISession> userUISession;
    std::shared_ptr<MoodSignal> moodSignal;
    std::shared_ptr<IConferenceParameters> conferenceParameters;
    std::shared_ptr<ClearUserStatusSignal> clearUserStatusSignal;
    std::shared_ptr<IUsersService> userService;
    std::shared_ptr<IMain> main;
    std::shared_ptr<IResourceManager> resources;
    std::shared_ptr<UserList> users;
};
