#pragma once

#include "core/connection/IDeskshareConnection.h"

// The screen-share link: the sharing link's members, with remote calls and share fields that
// work.
class IScreenshareConnection : public virtual IDeskshareConnection {};
