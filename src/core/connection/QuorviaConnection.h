#pragma once

#include "core/connection/IQuorviaConnection.h"

// Placeholder: holds nothing yet; the feature that builds it replaces this class.
class QuorviaConnection : public IQuorviaConnection {};
