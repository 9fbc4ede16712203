/*
 * Carries the profile that CameraQualityCommand applies; a null one is ignored.
 */
#pragma once

#include <QString>
#include <memory>

#include "qv/signals/Signal.h"

class VideoProfile;

class CameraQualitySignal : public qv::Signal<std::shared_ptr<VideoProfile>> {};
