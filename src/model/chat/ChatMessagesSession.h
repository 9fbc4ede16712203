#pragma once

#include "model/chat/IChatMessagesSession.h"

// Placeholder: holds nothing yet; the feature that builds it replaces this class.
class ChatMessagesSession : public IChatMessagesSession {};
