#pragma once

#include "core/services/IScreenshareService.h"

// Placeholder: holds nothing yet; the feature that builds it replaces this class.
class ScreenshareService : public IScreenshareService {};
