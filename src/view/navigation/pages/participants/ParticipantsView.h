/*
 * Sits between the participants page's layout and the code behind IParticipantsView. Two list
 * models and a selected index go to the layout, each with its own change signal, and taps come
 * back through select and respondGuest as dispatches on C++ signals. The view owns neither model:
 * whoever sets one has to keep it alive while it is shown.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractItemModel>
#include <QPointer>

#include "core/view/NoTabView.h"
#include "core/view/ViewPartTypes.h"
#include "view/navigation/pages/participants/IParticipantsView.h"
#include "view/navigation/pages/participants/ParticipantsListModel.h"
#include "view/navigation/pages/participants/guests/GuestsListModel.h"

// The participants page's view: its layout's list views show `participants` and `guests`, and
// forward a tap on a row (select) and a guest row's answers (respondGuest).
class ParticipantsView : public NoTabView, public IParticipantsView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* participants READ participants NOTIFY participantsChanged)
    Q_PROPERTY(QObject* guests READ guests NOTIFY guestsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(ViewPart* guestsListPart READ guestsListPart CONSTANT)
    Q_PROPERTY(ViewPart* allGuestsPart READ allGuestsPart CONSTANT)
    Q_PROPERTY(ViewButton* allowAllButtonPart READ allowAllButtonPart CONSTANT)
    Q_PROPERTY(ViewButton* denyAllButtonPart READ denyAllButtonPart CONSTANT)

public:
    explicit ParticipantsView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    ~ParticipantsView() override { releaseView(); }
    void dispose() override {}

    void setDataProvider(ParticipantsListModel* rows) override {
        // Null is allowed and takes the list away from the layout.
        participants_ = rows;
        emit participantsChanged();
    }
    int selectedIndex() const override { return selectedIndex_; }
    void setSelectedIndex(int index) override {
        // Past this test only the property's change signal goes out, so code that selects a row
        // has to start any further reaction itself.
        if (index == selectedIndex_) return;
        selectedIndex_ = index;
        emit selectedIndexChanged();
    }
    ParticipantSelectionSignal& selectionChangeSignal() override { return selection_; }
    ViewPart& guestsList() override { return guestsList_; }
    void setGuestsDataProvider(GuestsListModel* rows) override {
        guests_ = rows;
        emit guestsChanged();
    }
    GuestResponseSignal& guestResponseSignal() override { return guestResponse_; }
    ViewPart& allGuests() override { return allGuests_; }
    ViewButton& allowAllButton() override { return allowAllButton_; }
    ViewButton& denyAllButton() override { return denyAllButton_; }

    // List models, typed as objects for the layout.
    QObject* participants() const { return participants_; }
    QObject* guests() const { return guests_; }

    // A tap on a row: a new selection is announced.
    Q_INVOKABLE void select(int index) {
        // With row 2 selected, another tap on 2 ends here, while a tap on 3 stores 3 and then
        // sends 3.
        if (index == selectedIndex_) return;
        // Stored before the dispatch, so that a listener reading selectedIndex() already finds the
        // new row.
        setSelectedIndex(index);
        selection_.dispatch(index);
    }
    // Sends the guest's id with the answer, true to allow and false to deny. No row changes here;
    // that is left to the owner of the guests' model.
    Q_INVOKABLE void respondGuest(const QString& guestID, bool allow) {
        guestResponse_.dispatch(GuestResponseEvent{GuestResponseEvent::GUEST_RESPONSE, guestID, allow});
    }

signals:
    void participantsChanged();
    void guestsChanged();
    void selectedIndexChanged();

private:
    // These give the layout's properties pointers to the same members that the interface hands out
    // by reference, so a change made through either is seen by both.
    ViewPart* guestsListPart() { return &guestsList_; }
    ViewPart* allGuestsPart() { return &allGuests_; }
    ViewButton* allowAllButtonPart() { return &allowAllButton_; }
    ViewButton* denyAllButtonPart() { return &denyAllButton_; }

    // QPointer becomes null by itself when the model is destroyed, so the getters do not return a
    // dangling pointer. No change signal comes with that; the layout is told only when the owner
    // sets null.
    QPointer<ParticipantsListModel> participants_;
    QPointer<GuestsListModel> guests_;
    // -1 means no selection. Setting another model does not reset it.
    int selectedIndex_ = -1;
    ParticipantSelectionSignal selection_;
    GuestResponseSignal guestResponse_;
    // The guests' section starts hidden and out of the layout.
    ViewPart guestsList_{false};
    ViewPart allGuests_{false};
    ViewButton allowAllButton_;
    ViewButton denyAllButton_;
};
