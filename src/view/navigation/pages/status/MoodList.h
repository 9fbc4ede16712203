#pragma once
// The status page's list: the items its layout gives (records with the status text `signal` and
// a `label`) and the selected row. A user's choice announces itself; the page's own selection of
// the current status does not.

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include "qv/signals/Signal.h"

// (index of the newly selected item, -1 when none is selected)
class MoodSelectionSignal : public qv::Signal<int> {};

class MoodList : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList items READ items WRITE setItems NOTIFY itemsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)

public:
    QVariantList items() const { return items_; }
    void setItems(const QVariantList& items) {
        items_ = items;
        emit itemsChanged();
    }
    int count() const { return int(items_.size()); }
    // The status text of an item; "" for an index out of range.
    QString signalAt(int index) const {
        if (index < 0 || index >= count()) return {};
        return items_.at(index).toMap().value(QStringLiteral("signal")).toString();
    }
    int selectedIndex() const { return selected_; }
    // The page's selection: no change event.
    void setSelectedIndex(int index) {
        if (index < -1 || index >= count() || index == selected_) return;
        selected_ = index;
        emit selectedIndexChanged();
    }
    // A tap on a row. The row already selected is no change.
    Q_INVOKABLE void choose(int index) {
        if (index < -1 || index >= count() || index == selected_) return;
        selected_ = index;
        emit selectedIndexChanged();
        selectionChange_.dispatch(index);
    }
    MoodSelectionSignal& selectionChangeSignal() { return selectionChange_; }

signals:
    void itemsChanged();
    void selectedIndexChanged();

private:
    QVariantList items_;
    int selected_ = -1;
    MoodSelectionSignal selectionChange_;
};
