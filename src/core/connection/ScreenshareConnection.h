#pragma once

#include "core/connection/IScreenshareConnection.h"

// Placeholder: holds nothing yet; the feature that builds it replaces this class.
class ScreenshareConnection : public IScreenshareConnection {};
