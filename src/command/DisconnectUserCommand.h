#pragma once

#include "command/ActiveJoin.h"
#include "core/connection/DisconnectUserSignal.h"
#include "core/connection/IDeskshareConnection.h"
#include "core/connection/IQuorviaConnection.h"
#include "core/connection/IVideoConnection.h"
#include "core/connection/IVoiceConnection.h"
#include "model/IUserSession.h"
#include "model/IUserUISession.h"
#include "qv/di/CommandMap.h"
#include "qv/di/Injector.h"
#include "view/navigation/pages/PagesENUM.h"

// Shows the disconnect page with the code, then closes every server link of the session.
class DisconnectUserCommand : public qv::di::Command<DisconnectUserCommand> {
public:
    void inject(qv::di::Injector& in) {
        userSession = in.get<IUserSession>();
        userUISession = in.get<IUserUISession>();
        activeJoin = in.get<ActiveJoin>();
    }

    void execute(const int& code) {
        // A link can fail while the join's overlay is up; the disconnect page must be usable.
        userUISession->setLoading(false);
        userUISession->pushPage(PagesENUM::DISCONNECT, PageDetails(code));
        activeJoin->finish();
        if (auto c = userSession->mainConnection()) c->disconnect(true);
        if (auto c = userSession->videoConnection()) c->disconnect(true);
        if (auto c = userSession->voiceConnection()) c->disconnect(true);
        if (auto c = userSession->deskshareConnection()) c->disconnect(true);
    }

private:
    std::shared_ptr<IUserSession> userSession;
    std::shared_ptr<IUserUISession> userUISession;
    std::shared_ptr<ActiveJoin> activeJoin;
};
