/*
 * Passes the mediator's list to the QML layout as a property and sends row taps back as a pick
 * signal. It keeps no selection and does not check the index.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractItemModel>

#include "core/view/NoTabView.h"
#include "view/navigation/pages/selectparticipant/ISelectParticipantView.h"
#include "view/navigation/pages/selectparticipant/SelectParticipantList.h"

class SelectParticipantView : public NoTabView, public ISelectParticipantView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* list READ listModel NOTIFY listChanged)

public:
    explicit SelectParticipantView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    ~SelectParticipantView() override { releaseView(); }
    void dispose() override {}

    // The list is borrowed, not owned: whoever set it must set null before destroying it. Setting
    // the same pointer again emits nothing.
    void setList(SelectParticipantList* users) override {
        if (users == list_) return;
        list_ = users;
        emit listChanged();
    }
    ParticipantPickSignal& selectionChangeSignal() override { return pick_; }

    // A tap on a row.
    Q_INVOKABLE void rowTapped(int index) { pick_.dispatch(index); }

signals:
    void listChanged();

private:
    QObject* listModel() const { return list_; }

    SelectParticipantList* list_ = nullptr;
    ParticipantPickSignal pick_;
};
