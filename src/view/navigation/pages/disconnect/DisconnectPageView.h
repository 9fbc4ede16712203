/*
 * Turns a disconnect state into what the page shows: the state's name selects the layout's look,
 * and the same call decides whether reconnecting is offered. Both buttons are members that the
 * layout reads as properties and the mediator drives through the interface.
 */
#pragma once

#include <QtQml/qqmlregistration.h>

#include "command/DisconnectType.h"
#include "core/view/NoTabView.h"
#include "view/navigation/pages/disconnect/IDisconnectPageView.h"

// Tells why the meeting ended for the user, in one view state per disconnect code, and offers
// to reconnect where that can help.
class DisconnectPageView : public NoTabView, public IDisconnectPageView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PageButton* exitButton READ exitButtonPart CONSTANT)
    Q_PROPERTY(PageButton* reconnectButton READ reconnectButtonPart CONSTANT)

public:
    explicit DisconnectPageView(QQuickItem* parent = nullptr) : NoTabView(parent) {
        // A default for a page whose mediator finds no known code; it also hides the reconnect
        // button from the start.
        setCurrentState(DisconnectType::CONNECTION_STATUS_MEETING_ENDED_STRING);
    }
    ~DisconnectPageView() override { releaseView(); }

    QString currentState() const override { return state(); }
    void setCurrentState(const QString& s) override {
        setState(s);
        // Worked out again on each change, so moving from a dropped connection to an ended meeting
        // hides the button again.
        reconnect_.setVisibility(s == DisconnectType::CONNECTION_STATUS_CONNECTION_DROPPED_STRING ||
                                 s == DisconnectType::CONNECTION_STATUS_USER_LOGGED_OUT_STRING);
    }
    PageButton& exitButton() override { return exit_; }
    PageButton& reconnectButton() override { return reconnect_; }

private:
    PageButton* exitButtonPart() { return &exit_; }
    PageButton* reconnectButtonPart() { return &reconnect_; }
    PageButton exit_;
    PageButton reconnect_;
};
