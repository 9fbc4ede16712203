#pragma once

#include "core/services/IUsersService.h"

// Placeholder: holds nothing yet; the feature that builds it replaces this class.
class UsersService : public IUsersService {};
