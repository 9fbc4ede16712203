#pragma once

#include "core/connection/IVideoConnection.h"

// Placeholder: holds nothing yet; the feature that builds it replaces this class.
class VideoConnection : public IVideoConnection {};
