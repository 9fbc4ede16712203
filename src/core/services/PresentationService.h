#pragma once

#include "core/services/IPresentationService.h"

// Placeholder: holds nothing yet; the feature that builds it replaces this class.
class PresentationService : public IPresentationService {};
