#pragma once

// Placeholder: the voice streams and the device microphone come with the voice feature. It
// keeps what push-to-talk sets and reads: whether a microphone is attached and its gain.
class VoiceStreamManager {
public:
    static constexpr int kDefaultGain = 50;

    bool isMicEnabled() const { return micAttached_; }
    void setMicAttached(bool v) { micAttached_ = v; }
    // Gain 0 when muting, else the normal gain; nothing without a microphone.
    void muteMic(bool mute = true) {
        if (micAttached_) gain_ = mute ? 0 : normalGain_;
    }
    void unmuteMic() { muteMic(false); }
    void setMicGain(int g) { normalGain_ = g; }
    int gain() const { return gain_; }

private:
    bool micAttached_ = false;
    int normalGain_ = kDefaultGain;
    int gain_ = kDefaultGain;
};
