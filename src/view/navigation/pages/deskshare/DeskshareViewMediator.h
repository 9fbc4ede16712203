#pragma once

#include <memory>

#include "core/connection/IDeskshareConnection.h"
#include "core/resources/IResourceManager.h"
#include "core/runtime/IRuntime.h"
#include "core/shell/IMain.h"
#include "model/IConferenceParameters.h"
#include "model/IUserSession.h"
#include "model/IUserUISession.h"
#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/PagesENUM.h"
#include "view/navigation/pages/deskshare/IDeskshareView.h"

// Follows the session's sharing link: while a desktop or screen is shared the page plays it with
// the presenter's pointer, otherwise it shows its message.
class DeskshareViewMediator : public qv::di::Mediator<IDeskshareView> {
public:
    void inject(qv::di::Injector& in) {
        userSession = in.get<IUserSession>();
        userUISession = in.get<IUserUISession>();
        conferenceParameters = in.get<IConferenceParameters>();
        main = in.get<IMain>();
        resources = in.get<IResourceManager>();
        runtime = in.get<IRuntime>();
    }

    void initialize() override {
        view->setRuntimeVersion(runtime->runtimeVersion());
        link = userSession->deskshareConnection();
        // Nothing is played while nothing is shared: the last share's stream may be gone, and
        // a player of no stream would only cover the message.
        onDeskshareStreamChange(link && link->isStreaming());
        if (link) link->isStreamingSignal().add(this, &DeskshareViewMediator::onDeskshareStreamChange);
        main->stageResizeSignal().add(this, &DeskshareViewMediator::onStageResize);
        main->pageName().setText(resources->getString(QStringLiteral("resources"), QStringLiteral("deskshare.title")));
        main->backBtn().setVisible(false);
        main->profileBtn().setVisible(true);
    }

    void destroy() override {
        if (link) {
            link->isStreamingSignal().remove(this, &DeskshareViewMediator::onDeskshareStreamChange);
            link->mouseLocationChangedSignal().remove(this, &DeskshareViewMediator::onMouseLocationChanged);
        }
        main->stageResizeSignal().remove(this, &DeskshareViewMediator::onStageResize);
        view->stopStream();
        link.reset();
    }

private:
    void onDeskshareStreamChange(bool streaming) {
        view->noDeskshareMessage().setVisibility(!streaming);
        if (!streaming) {
            view->stopStream();
            if (link) link->mouseLocationChangedSignal().remove(this, &DeskshareViewMediator::onMouseLocationChanged);
            return;
        }
        link->mouseLocationChangedSignal().add(this, &DeskshareViewMediator::onMouseLocationChanged);
        showDeskshare();
    }

    // Every call makes a new player, also for the stream already playing.
    void showDeskshare() {
        view->noDeskshareMessage().setVisibility(false);
        const QString version = userSession->version();
        const QString stream = version == QLatin1String("0.9") || version == QLatin1String("1.0")
                                   ? conferenceParameters->room()
                                   : link->streamId();
        view->startStream(link->connection(), QString(), stream, QString(), link->streamWidth().value_or(0),
                          link->streamHeight().value_or(0));
    }

    void onMouseLocationChanged(double x, double y) { view->changeMouseLocation(x, y); }

    // The page is built anew, so that it measures its area again.
    void onStageResize() {
        if (userUISession->currentPage() != PagesENUM::DESKSHARE) return;
        userUISession->popPage();
        userUISession->pushPage(PagesENUM::DESKSHARE);
    }

    std::shared_ptr<IUserSession> userSession;
    std::shared_ptr<IUserUISession> userUISession;
    std::shared_ptr<IConferenceParameters> conferenceParameters;
    std::shared_ptr<IMain> main;
    std::shared_ptr<IResourceManager> resources;
    std::shared_ptr<IRuntime> runtime;
    // The link the page follows; the session's may change while the page is up.
    std::shared_ptr<IDeskshareConnection> link;
};
