#pragma once
// The video link fires this signal itself (the camera lock), so it lives with the link.
#include "core/connection/ShareCameraSignal.h"
