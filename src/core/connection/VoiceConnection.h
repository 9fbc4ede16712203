#pragma once

#include "core/connection/IVoiceConnection.h"

// Placeholder: places no call and holds no link yet; the feature that builds it replaces this
// class.
class VoiceConnection : public IVoiceConnection {
public:
    bool callActive() const override { return false; }
    void disconnect(bool) override {}
};
