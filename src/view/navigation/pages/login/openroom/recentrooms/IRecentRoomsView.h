#pragma once

#include <vector>

#include "core/view/IView.h"
#include "qv/signals/Signal.h"
#include "view/navigation/pages/login/openroom/recentrooms/RoomItemRenderer.h"

// (index of the selected row, or -1 when none is)
class RoomTapSignal : public qv::Signal<int> {};

class IRecentRoomsView : public IView {
public:
    virtual ~IRecentRoomsView() = default;
    // The rows of `roomsList`, top first.
    virtual void setRows(const std::vector<RoomRow>& rows) = 0;
    virtual RoomTapSignal& tapSignal() = 0;
};
