#pragma once

#include "core/services/IScreenshareService.h"

// Placeholder: sends nothing and receives nothing yet; the feature that builds it replaces this
// class.
class ScreenshareService : public IScreenshareService {
public:
    void setupMessageSenderReceiver() override {}
};
