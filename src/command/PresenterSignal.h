/*
 * Carries the user to make presenter, then who assigns the role.
 */
#pragma once

#include <QString>
#include <memory>

#include "qv/signals/Signal.h"

class User;

class PresenterSignal : public qv::Signal<std::shared_ptr<User>, QString> {};
