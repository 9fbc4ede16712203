#pragma once

#include "qv/di/CommandMap.h"
#include "qv/di/Injector.h"

// The wiring of the shared models, services and connections and of the core signals.
class AppConfig {
public:
    void configure(qv::di::Injector& in, qv::di::CommandMap& commands);
};
