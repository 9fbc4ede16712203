/*
 * Carries the slide to fetch and the presentation id its annotation request needs.
 */
#pragma once

#include <QString>
#include <memory>

#include "qv/signals/Signal.h"

class Slide;

class LoadSlideSignal : public qv::Signal<std::shared_ptr<Slide>, QString> {};
