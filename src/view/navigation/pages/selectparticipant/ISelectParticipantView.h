/*
 * Lets a mediator hand the page a list of users and hear which row was picked, without knowing the
 * concrete view.
 */
#pragma once

#include "core/view/IView.h"
#include "qv/signals/Signal.h"

class SelectParticipantList;

// (new selected index, -1 for none)
class ParticipantPickSignal : public qv::Signal<int> {};

class ISelectParticipantView : public IView {
public:
    virtual ~ISelectParticipantView() = default;

    virtual void setList(SelectParticipantList* users) = 0;
    virtual ParticipantPickSignal& selectionChangeSignal() = 0;
};
