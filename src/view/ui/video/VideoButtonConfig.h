/*
 * Wires the camera button: IVideoButton views get a VideoButtonMediator, and ShareCameraSignal
 * runs ShareCameraCommand. The swap button's mediator dispatches the same signal type, so the
 * mapping concerns more than this one button.
 */
#pragma once

#include "command/ShareCameraCommand.h"
#include "qv/di/CommandMap.h"
#include "qv/di/Injector.h"
#include "qv/di/MediatorMap.h"
#include "view/ui/video/IVideoButton.h"
#include "view/ui/video/VideoButtonMediator.h"

class VideoButtonConfig {
public:
    void configure(qv::di::Injector& in, qv::di::MediatorMap& m, qv::di::CommandMap& c) {
        dependencies(in);
        mediators(m);
        mapSignals(c);
    }

private:
    void dependencies(qv::di::Injector&) {}
    void mediators(qv::di::MediatorMap& m) { m.map<IVideoButton, VideoButtonMediator>(); }
    void mapSignals(qv::di::CommandMap& c) { c.map<ShareCameraSignal, ShareCameraCommand>(); }
};
