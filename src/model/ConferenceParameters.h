#pragma once

#include "model/IConferenceParameters.h"

// Placeholder: holds nothing yet; the feature that builds it replaces this class.
class ConferenceParameters : public IConferenceParameters {};
