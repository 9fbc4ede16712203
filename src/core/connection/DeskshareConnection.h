#pragma once

#include "core/connection/IDeskshareConnection.h"

// Placeholder: holds no link yet, only the sharing flag its readers follow; the feature that
// builds it replaces this class.
class DeskshareConnection : public IDeskshareConnection {
public:
    bool isStreaming() const override { return streaming_; }
    void setIsStreaming(bool v) {
        streaming_ = v;
        isStreaming_.dispatch(v);
    }
    qv::Signal<bool>& isStreamingSignal() override { return isStreaming_; }
    void disconnect(bool) override {}

private:
    bool streaming_ = false;
    qv::Signal<bool> isStreaming_;
};
