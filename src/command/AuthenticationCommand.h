/*
 * Turns the text result of a token check into the end of a join. ConnectCommand reports TIMED_OUT
 * when its timer runs out, and both known results finish the active join and hand a reason to the
 * listeners of unsuccessJoined().
 */
#pragma once

#include "command/ActiveJoin.h"
#include "core/services/AuthenticationSignal.h"
#include "model/IUserUISession.h"
#include "qv/di/CommandMap.h"
#include "qv/di/Injector.h"

// A refused or unanswered token check ends the join with the login page's reason.
class AuthenticationCommand : public qv::di::Command<AuthenticationCommand> {
public:
    static inline const QString INVALID = QStringLiteral("invalid");
    static inline const QString TIMED_OUT = QStringLiteral("timedOut");

    void inject(qv::di::Injector& in) {
        userUISession = in.get<IUserUISession>();
        activeJoin = in.get<ActiveJoin>();
    }

    // The loading state is cleared for any result, but a text other than the two constants leaves
    // the join running.
    void execute(const QString& result) {
        userUISession->setLoading(false);
        QString reason;
        if (result == TIMED_OUT)
            reason = QStringLiteral("authTokenTimedOut");
        else if (result == INVALID)
            reason = QStringLiteral("authTokenInvalid");
        else
            return;
        // The join ends before the reason goes out, so a listener that starts a new join at once
        // does not have it finished here.
        activeJoin->finish();
        userUISession->unsuccessJoined().dispatch(reason);
    }

private:
    std::shared_ptr<IUserUISession> userUISession;
    std::shared_ptr<ActiveJoin> activeJoin;
};
