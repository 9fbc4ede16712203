#pragma once

#include "core/connection/IDeskshareConnection.h"

// Placeholder: holds nothing yet; the feature that builds it replaces this class.
class DeskshareConnection : public IDeskshareConnection {};
