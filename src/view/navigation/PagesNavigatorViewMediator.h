#pragma once

#include <memory>

#include "model/IUserUISession.h"
#include "qv/di/MediatorMap.h"
#include "view/navigation/IPagesNavigatorView.h"

// Turns each change of the page stack into a change of the view stack.
class PagesNavigatorViewMediator : public qv::di::Mediator<IPagesNavigatorView> {
public:
    void inject(qv::di::Injector& in);
    void initialize() override;
    void destroy() override;

private:
    void onPageChanged(const std::optional<QString>& page, bool removed, int transition);

    std::shared_ptr<IUserUISession> userUISession;
};
