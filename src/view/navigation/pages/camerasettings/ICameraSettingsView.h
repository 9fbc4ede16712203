#pragma once

#include <QSizeF>
#include <memory>

#include "core/view/IView.h"
#include "core/view/ViewPart.h"
#include "qv/signals/Signal.h"
#include "view/navigation/pages/camerasettings/CameraPreviewGeometry.h"
#include "view/navigation/pages/camerasettings/CameraSettingsButton.h"
#include "view/navigation/pages/camerasettings/cameraprofiles/CameraProfilesList.h"

class Camera;

// The camera settings page: the profile list, the start, swap and rotate buttons, the preview
// with its no-camera message, and the view state ("qva" or "zelto", which shows the rotate
// button).
class ICameraSettingsView : public IView {
public:
    virtual ~ICameraSettingsView() = default;
    virtual CameraProfilesList& cameraProfilesList() = 0;
    virtual CameraSettingsButton& startCameraButton() = 0;
    virtual CameraSettingsButton& swapCameraButton() = 0;
    virtual CameraSettingsButton& rotateCameraButton() = 0;
    virtual ViewLabel& noVideoMessage() = 0;
    // The scroller's current size, which bounds the preview, and its changes (the layout sizes
    // the scroller only after the page has started).
    virtual QSizeF scrollerSize() const = 0;
    virtual qv::Signal<>& scrollerResizedSignal() = 0;
    virtual QString currentState() const = 0;
    virtual void setCurrentState(const QString& state) = 0;
    // A new preview surface showing the camera, in place of whatever the preview held.
    virtual void showPreview(const std::shared_ptr<Camera>& camera, const CameraPreviewGeometry& geometry) = 0;
    // The controls start this far below the top of the preview area.
    virtual void setSettingsTop(double y) = 0;
};
