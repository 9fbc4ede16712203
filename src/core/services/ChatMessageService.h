#pragma once

#include "core/services/IChatMessageService.h"

// Placeholder: holds nothing yet; the feature that builds it replaces this class.
class ChatMessageService : public IChatMessageService {};
