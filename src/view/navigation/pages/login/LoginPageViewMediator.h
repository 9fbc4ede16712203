#pragma once

#include <memory>

#include "command/JoinMeetingSignal.h"
#include "core/ISaveData.h"
#include "core/shell/IMain.h"
#include "model/IUserSession.h"
#include "model/IUserUISession.h"
#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/PagesENUM.h"
#include "view/navigation/pages/login/ILoginPageView.h"
#include "view/navigation/pages/login/LoginPageStates.h"
#include "view/navigation/pages/login/TestMeeting.h"

// Starts a join with the stored join URL when the page starts, hands over to the open-room page
// when there is no link, and shows why a join failed.
class LoginPageViewMediator : public qv::di::Mediator<ILoginPageView> {
public:
    void inject(qv::di::Injector& in) {
        joinMeetingSignal = in.get<JoinMeetingSignal>();
        userSession = in.get<IUserSession>();
        userUISession = in.get<IUserUISession>();
        saveData = in.get<ISaveData>();
        main = in.get<IMain>();
    }
    void initialize() override {
        userUISession->unsuccessJoined().add(this, &LoginPageViewMediator::onUnsuccessJoined);
        view->tryAgainButton().clickSignal().add(this, &LoginPageViewMediator::onTryAgain);
        joinRoom(userSession->joinUrl());
    }
    void destroy() override {
        userUISession->unsuccessJoined().remove(this, &LoginPageViewMediator::onUnsuccessJoined);
        view->tryAgainButton().clickSignal().remove(this, &LoginPageViewMediator::onTryAgain);
        view->dispose();
    }

    void joinRoom(QString url) {
        if (url.isEmpty()) url = TestMeeting::joinUrl();
        if (!url.contains(QStringLiteral("://"))) {
            userUISession->popPage();
            userUISession->pushPage(PagesENUM::OPENROOM);
        }
        // The failure of an empty or malformed link still comes back to this page while its
        // view is on its way out.
        joinMeetingSignal->dispatch(url);
    }

private:
    void onUnsuccessJoined(const QString& reason) {
        main->topActionBar().setVisible(false);
        main->bottomMenu().setVisible(false);
        const auto state = LoginPageStates::forReason(reason, saveData->read(ISaveData::ROOMS).isValid());
        if (state) view->setCurrentState(*state);
    }
    void onTryAgain() {
        main->mainshell().setVisible(false);
        userUISession->popPage();
        userUISession->pushPage(PagesENUM::LOGIN);
    }

    std::shared_ptr<JoinMeetingSignal> joinMeetingSignal;
    std::shared_ptr<IUserSession> userSession;
    std::shared_ptr<IUserUISession> userUISession;
    std::shared_ptr<ISaveData> saveData;
    std::shared_ptr<IMain> main;
};
