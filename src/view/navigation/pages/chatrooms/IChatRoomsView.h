#pragma once

#include "core/view/IView.h"
#include "qv/signals/Signal.h"

class ChatRoomsList;

// (new selected index, -1 for none)
class ChatRoomSelectionSignal : public qv::Signal<int> {};

class IChatRoomsView : public IView {
public:
    virtual ~IChatRoomsView() = default;

    // The rows, their single selection and the user's taps on them.
    virtual void setList(ChatRoomsList* rows) = 0;
    virtual int selectedIndex() const = 0;
    // Selects without announcing it: only the user's taps are announced.
    virtual void setSelectedIndex(int index) = 0;
    virtual ChatRoomSelectionSignal& selectionChangeSignal() = 0;
};
