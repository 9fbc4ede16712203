#pragma once

#include "core/view/IView.h"
#include "core/view/ViewPart.h"
#include "qv/signals/Signal.h"
#include "view/navigation/pages/participants/guests/GuestResponseEvent.h"

class ParticipantsListModel;
class GuestsListModel;

// (new selected index, -1 for none)
class ParticipantSelectionSignal : public qv::Signal<int> {};

class IParticipantsView : public IView {
public:
    virtual ~IParticipantsView() = default;

    // The participant list: its rows, its single selection and the user's changes of it.
    virtual void setDataProvider(ParticipantsListModel* rows) = 0;
    virtual int selectedIndex() const = 0;
    // Selects without announcing it: only the user's taps are announced.
    virtual void setSelectedIndex(int index) = 0;
    virtual ParticipantSelectionSignal& selectionChangeSignal() = 0;

    // The waiting-guests list and the answers its rows give.
    virtual ViewPart& guestsList() = 0;
    virtual void setGuestsDataProvider(GuestsListModel* rows) = 0;
    virtual GuestResponseSignal& guestResponseSignal() = 0;
    // The container of the allow-all and deny-all buttons.
    virtual ViewPart& allGuests() = 0;
    virtual ViewButton& allowAllButton() = 0;
    virtual ViewButton& denyAllButton() = 0;
};
