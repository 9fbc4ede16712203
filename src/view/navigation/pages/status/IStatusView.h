/*
 * Exposes the mood list by reference, so callers need no null check.
 */
#pragma once

#include "core/view/IView.h"
#include "view/navigation/pages/status/MoodList.h"

class IStatusView : public IView {
public:
    virtual ~IStatusView() = default;
    virtual MoodList& moodList() = 0;
};
