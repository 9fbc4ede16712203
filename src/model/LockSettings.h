#pragma once
// The meeting's viewer locks. The setters only store; the four signals fire from the session's
// dispatchLockSettings, each telling whether its lock applies to the local user now.

#include "qv/signals/Signal.h"

class LockSignal : public qv::Signal<bool> {};

class LockSettings {
public:
    bool disableCam() const { return disableCam_; }
    void setDisableCam(bool v) { disableCam_ = v; }
    bool disableMic() const { return disableMic_; }
    void setDisableMic(bool v) { disableMic_ = v; }
    bool disablePrivateChat() const { return disablePrivateChat_; }
    void setDisablePrivateChat(bool v) { disablePrivateChat_ = v; }
    bool disablePublicChat() const { return disablePublicChat_; }
    void setDisablePublicChat(bool v) { disablePublicChat_ = v; }
    bool lockedLayout() const { return lockedLayout_; }
    void setLockedLayout(bool v) { lockedLayout_ = v; }
    // True from the first dispatch on, and never false again.
    bool loaded() const { return loaded_; }
    void markLoaded() { loaded_ = true; }

    LockSignal& disableCamSignal() { return disableCamSignal_; }
    LockSignal& disableMicSignal() { return disableMicSignal_; }
    LockSignal& disablePrivateChatSignal() { return disablePrivateChatSignal_; }
    LockSignal& disablePublicChatSignal() { return disablePublicChatSignal_; }

private:
    bool disableCam_ = false;
    bool disableMic_ = false;
    bool disablePrivateChat_ = false;
    bool disablePublicChat_ = false;
    bool lockedLayout_ = false;
    bool loaded_ = false;
    LockSignal disableCamSignal_;
    LockSignal disableMicSignal_;
    LockSignal disablePrivateChatSignal_;
    LockSignal disablePublicChatSignal_;
};
