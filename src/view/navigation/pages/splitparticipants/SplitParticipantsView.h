/*
 * Stores the participants page's two panes under two faces: as PaneNavigator properties that the
 * layout reads and writes, and as IPaneNavigator pointers for the mediator. The left pane has to
 * be set before the mediator initializes, because the participants page is pushed into it only
 * then; the right pane is looked up at each change-view event.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>

#include "core/view/NoTabView.h"
#include "view/navigation/PaneNavigator.h"
#include "view/navigation/pages/splitparticipants/ISplitParticipantsView.h"

// The layout (SplitParticipantsViewBase) hands the view its two panes.
class SplitParticipantsView : public NoTabView, public ISplitParticipantsView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        PaneNavigator* participantDetails READ participantDetailsPane WRITE setParticipantDetails NOTIFY panesChanged)
    Q_PROPERTY(PaneNavigator* participantsList READ participantsListPane WRITE setParticipantsList NOTIFY panesChanged)

public:
    explicit SplitParticipantsView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    // Must stay in the most derived destructor, where the overrides below can still be reached.
    ~SplitParticipantsView() override { releaseView(); }

    // The upcast keeps null as null, so a pane that was never set or has been destroyed fails the
    // mediator's check.
    IPaneNavigator* participantDetails() override { return participantDetails_.data(); }
    IPaneNavigator* participantsList() override { return participantsList_.data(); }
    void dispose() override {}

    PaneNavigator* participantDetailsPane() const { return participantDetails_; }
    PaneNavigator* participantsListPane() const { return participantsList_; }
    void setParticipantDetails(PaneNavigator* p) {
        participantDetails_ = p;
        emit panesChanged();
    }
    void setParticipantsList(PaneNavigator* p) {
        participantsList_ = p;
        emit panesChanged();
    }

signals:
    void panesChanged();

private:
    // Weak references, so deleting a pane leaves null here and not a dangling pointer.
    QPointer<PaneNavigator> participantDetails_;
    QPointer<PaneNavigator> participantsList_;
};
