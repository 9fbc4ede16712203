#pragma once

#include "core/ISaveData.h"

// Placeholder: holds nothing yet; the feature that builds it replaces this class.
class SaveData : public ISaveData {};
