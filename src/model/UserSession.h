#pragma once

#include "model/IUserSession.h"

// Placeholder: holds nothing yet; the feature that builds it replaces this class.
class UserSession : public IUserSession {};
