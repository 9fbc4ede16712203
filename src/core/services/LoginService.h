#pragma once

#include "core/services/ILoginService.h"

// Placeholder: holds nothing yet; the feature that builds it replaces this class.
class LoginService : public ILoginService {};
