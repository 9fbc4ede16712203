/*
 * Carries target page, details and transition; when the target is PagesENUM::LAST the details go
 * unused.
 */
#pragma once

#include <QString>
#include <memory>

#include "model/PageDetails.h"
#include "qv/signals/Signal.h"

class NavigateToSignal : public qv::Signal<QString, PageDetails, int> {};
