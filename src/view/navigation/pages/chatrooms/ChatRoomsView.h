/*
 * Holds the rows model and the selected index for QML and tells its listeners about taps. The
 * model is not owned: whoever set it must set null before destroying it. Selecting from code only
 * notifies QML, while a tap also dispatches the selection signal.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractItemModel>

#include "core/view/NoTabView.h"
#include "view/navigation/pages/chatrooms/ChatRoomsList.h"
#include "view/navigation/pages/chatrooms/IChatRoomsView.h"

class ChatRoomsView : public NoTabView, public IChatRoomsView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* list READ listModel NOTIFY listChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)

public:
    explicit ChatRoomsView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    ~ChatRoomsView() override { releaseView(); }
    void dispose() override {}

    void setList(ChatRoomsList* rows) override {
        if (rows == list_) return;
        list_ = rows;
        emit listChanged();
    }
    int selectedIndex() const override { return selected_; }
    void setSelectedIndex(int index) override {
        if (index == selected_) return;
        selected_ = index;
        emit selectedIndexChanged();
    }
    ChatRoomSelectionSignal& selectionChangeSignal() override { return selection_; }

    // A tap on a row.
    Q_INVOKABLE void rowTapped(int index) {
        if (index == selected_) return;
        // Selected before dispatching, so that a listener can still override the choice: in
        // landscape the mediator puts the new-chat row back to -1.
        setSelectedIndex(index);
        selection_.dispatch(index);
    }

signals:
    void listChanged();
    void selectedIndexChanged();

private:
    QObject* listModel() const { return list_; }

    ChatRoomsList* list_ = nullptr;
    int selected_ = -1;
    ChatRoomSelectionSignal selection_;
};
