#pragma once

#include "core/services/IWhiteboardService.h"

// Placeholder: sends nothing and receives nothing yet; the feature that builds it replaces this
// class.
class WhiteboardService : public IWhiteboardService {
public:
    void setupMessageSenderReceiver() override {}
};
