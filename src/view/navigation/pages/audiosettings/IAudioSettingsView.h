#pragma once

#include "core/view/IView.h"
#include "core/view/ViewPart.h"
#include "view/navigation/pages/audiosettings/AudioSettingsParts.h"

// Hear the meeting, share the microphone, push-to-talk, the gain, the microphone's activity.
class IAudioSettingsView : public IView {
public:
    virtual ~IAudioSettingsView() = default;
    virtual ToggleSwitchPart& enableMic() = 0;
    virtual ToggleSwitchPart& enableAudio() = 0;
    virtual ToggleSwitchPart& enablePushToTalk() = 0;
    virtual ViewButton& continueBtn() = 0;
    virtual SliderPart& gainSlider() = 0;
    virtual RectPart& micActivityMask() = 0;
    virtual RectPart& micActivity() = 0;
    // Says that the device has no microphone or no speaker, when it has none.
    virtual ViewLabel& deviceNotice() = 0;
};
