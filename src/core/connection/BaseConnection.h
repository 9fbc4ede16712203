#pragma once

#include "core/connection/IBaseConnection.h"

// Placeholder: holds nothing yet; the feature that builds it replaces this class.
class BaseConnection : public IBaseConnection {};
