#pragma once

#include <memory>

#include "command/NavigateToSignal.h"
#include "model/IUserUISession.h"
#include "qv/di/CommandMap.h"
#include "qv/log/Log.h"
#include "view/navigation/pages/PagesENUM.h"

// Pushes the target page with its details and transition; "last" pops the top page instead.
class NavigateToCommand : public qv::di::Command<NavigateToCommand> {
public:
    void inject(qv::di::Injector& in) { userUISession = in.get<IUserUISession>(); }

    void execute(const QString& target, const PageDetails& details, const int& transition) {
        if (target.isEmpty()) {
            // A button without a target is a layout's mistake; it must not take the event loop
            // down with it, so the click changes nothing.
            qv::log::getLogger(QStringLiteral("org.quorvia"))->warn(QStringLiteral("NavigateTo should not be empty"));
            return;
        }
        if (target == PagesENUM::LAST)
            userUISession->popPage(transition);
        else
            userUISession->pushPage(target, details, transition);
    }

private:
    std::shared_ptr<IUserUISession> userUISession;
};
