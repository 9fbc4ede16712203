/*
 * Holds the audio settings page's controls as members and offers each one twice: by reference to
 * the mediator through IAudioSettingsView, and by pointer to QML as a constant property. Both ways
 * reach the same object, so a value set by the mediator shows in the layout through the part's
 * notify signal.
 */
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/NoTabView.h"
#include "core/view/ViewPartTypes.h"
#include "view/navigation/pages/audiosettings/IAudioSettingsView.h"

/* Registers the part with QML from here, so its own header needs no QML macros. Being uncreatable,
   it reaches QML only as a property of a view. */
struct ToggleSwitchPartForeign {
    Q_GADGET
    QML_FOREIGN(ToggleSwitchPart)
    QML_NAMED_ELEMENT(ToggleSwitchPart)
    QML_UNCREATABLE("a page's switch comes with its view")
};
struct SliderPartForeign {
    Q_GADGET
    QML_FOREIGN(SliderPart)
    QML_NAMED_ELEMENT(SliderPart)
    QML_UNCREATABLE("a page's slider comes with its view")
};
struct RectPartForeign {
    Q_GADGET
    QML_FOREIGN(RectPart)
    QML_NAMED_ELEMENT(RectPart)
    QML_UNCREATABLE("a page's rectangle comes with its view")
};

class AudioSettingsView : public NoTabView, public IAudioSettingsView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ToggleSwitchPart* enableMic0 READ micPart CONSTANT)
    Q_PROPERTY(ToggleSwitchPart* enableAudio0 READ audioPart CONSTANT)
    Q_PROPERTY(ToggleSwitchPart* enablePushToTalk0 READ pushToTalkPart CONSTANT)
    Q_PROPERTY(ViewButton* continueToMeeting READ continuePart CONSTANT)
    Q_PROPERTY(SliderPart* gainSlider0 READ gainPart CONSTANT)
    Q_PROPERTY(RectPart* micActivityMask0 READ maskPart CONSTANT)
    Q_PROPERTY(RectPart* micActivity0 READ meterPart CONSTANT)
    Q_PROPERTY(ViewLabel* deviceNotice0 READ noticePart CONSTANT)

public:
    explicit AudioSettingsView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    /* Members are destroyed only after this body, so whatever releaseView sets off can still reach
       the parts through the getters. */
    ~AudioSettingsView() override { releaseView(); }
    void dispose() override {}

    ToggleSwitchPart& enableMic() override { return mic_; }
    ToggleSwitchPart& enableAudio() override { return audio_; }
    ToggleSwitchPart& enablePushToTalk() override { return pushToTalk_; }
    ViewButton& continueBtn() override { return continue_; }
    SliderPart& gainSlider() override { return gain_; }
    RectPart& micActivityMask() override { return mask_; }
    RectPart& micActivity() override { return meter_; }
    ViewLabel& deviceNotice() override { return notice_; }

private:
    /* The pointers lead to members, so they stay the same for the view's whole life, as the
       CONSTANT properties promise, and end with it. */
    ToggleSwitchPart* micPart() { return &mic_; }
    ToggleSwitchPart* audioPart() { return &audio_; }
    ToggleSwitchPart* pushToTalkPart() { return &pushToTalk_; }
    ViewButton* continuePart() { return &continue_; }
    SliderPart* gainPart() { return &gain_; }
    RectPart* maskPart() { return &mask_; }
    RectPart* meterPart() { return &meter_; }
    ViewLabel* noticePart() { return &notice_; }

    ToggleSwitchPart mic_, audio_, pushToTalk_;
    ViewButton continue_;
    SliderPart gain_;
    /* The mask starts at -1, not placed yet, until pollActivity first sizes it. */
    RectPart mask_{-1}, meter_;
    ViewLabel notice_{false};
};
