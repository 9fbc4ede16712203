#pragma once

#include <memory>

#include "core/runtime/IRuntime.h"
#include "model/IUserUISession.h"
#include "qv/di/MediatorMap.h"
#include "view/navigation/IPagesNavigatorView.h"

// Turns each change of the page stack into a change of the view stack, reports transitions as
// they start, and sends the back key to the exit page.
class PagesNavigatorViewMediator : public qv::di::Mediator<IPagesNavigatorView> {
public:
    void inject(qv::di::Injector& in);
    void initialize() override;
    void destroy() override;

private:
    void onPageChanged(const std::optional<QString>& page, bool removed, int transition);
    void onTransitionStart();
    void onBackKey();

    std::shared_ptr<IUserUISession> userUISession;
    std::shared_ptr<IRuntime> runtime;
};
