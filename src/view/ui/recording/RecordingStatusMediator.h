/*
 * One session signal drives both the indicator and the title, so the two change in the same call
 * and stay in step.
 */
#pragma once

#include <memory>

#include "core/shell/IMain.h"
#include "model/IUserSession.h"
#include "qv/di/MediatorMap.h"
#include "view/ui/recording/IRecordingStatus.h"

// Shows the recording indicator while the meeting records, and moves the title aside for it.
class RecordingStatusMediator : public qv::di::Mediator<IRecordingStatus> {
public:
    void inject(qv::di::Injector& in) {
        userSession = in.get<IUserSession>();
        main = in.get<IMain>();
    }
    void initialize() override {
        userSession->recordingStatusChangedSignal().add(this, &RecordingStatusMediator::onRecording);
    }
    void destroy() override {
        // The session is shared and can outlive this mediator, so the handler is taken off before
        // the view is disposed of.
        userSession->recordingStatusChangedSignal().remove(this, &RecordingStatusMediator::onRecording);
        view->dispose();
    }

private:
    void onRecording(bool recording) {
        view->setVisibility(recording);
        // With a styleWidth of 40, the title is padded by 40 during a recording and by 0 after it.
        main->pageName().setPaddingLeft(recording ? view->styleWidth() : 0);
    }

    std::shared_ptr<IUserSession> userSession;
    std::shared_ptr<IMain> main;
};
