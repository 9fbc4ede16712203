#pragma once

#include "core/services/IPresentationService.h"

// Placeholder: sends nothing and receives nothing yet; the feature that builds it replaces this
// class.
class PresentationService : public IPresentationService {
public:
    void setupMessageSenderReceiver() override {}
    void getPresentationInfo() override {}
};
