#pragma once

#include "core/services/IWhiteboardService.h"

// Placeholder: holds nothing yet; the feature that builds it replaces this class.
class WhiteboardService : public IWhiteboardService {};
