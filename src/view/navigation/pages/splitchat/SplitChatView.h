/*
 * Keeps the two panes that the layout assigns and hands them to the mediator as IPaneNavigator
 * pointers. The mediator asks for a pane each time it needs one, so it meets the current pane, or
 * null when there is none.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>

#include "core/view/NoTabView.h"
#include "view/navigation/PaneNavigator.h"
#include "view/navigation/pages/splitchat/ISplitChatView.h"

// The layout (SplitChatViewBase) hands the view its two panes.
class SplitChatView : public NoTabView, public ISplitChatView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        PaneNavigator* participantDetails READ participantDetailsPane WRITE setParticipantDetails NOTIFY panesChanged)
    Q_PROPERTY(PaneNavigator* participantsList READ participantsListPane WRITE setParticipantsList NOTIFY panesChanged)

public:
    explicit SplitChatView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    // Released here because the pane members and this class's overrides still exist; in a base
    // destructor they would already be gone.
    ~SplitChatView() override { releaseView(); }

    IPaneNavigator* participantDetails() override { return participantDetails_.data(); }
    IPaneNavigator* participantsList() override { return participantsList_.data(); }
    void dispose() override {}

    PaneNavigator* participantDetailsPane() const { return participantDetails_; }
    PaneNavigator* participantsListPane() const { return participantsList_; }
    // The notification goes out even when the same pane is set again, and it also refreshes
    // bindings on the other pane, since both properties share the signal.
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
    // Not owned: a QPointer turns null by itself when its navigator is destroyed.
    QPointer<PaneNavigator> participantDetails_;
    QPointer<PaneNavigator> participantsList_;
};
