#pragma once

#include "core/connection/IVoiceConnection.h"

// Placeholder: holds nothing yet; the feature that builds it replaces this class.
class VoiceConnection : public IVoiceConnection {};
