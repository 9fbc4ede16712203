#pragma once
// The camera settings page's profile list: the profiles' names in list order, the selected row
// and whether the list takes choices. A user's choice announces itself; the page's own
// selection does not.

#include <QObject>
#include <QStringList>

#include "qv/signals/Signal.h"

class CameraProfileSelectionSignal : public qv::Signal<int> {};

class CameraProfilesList : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList names READ names NOTIFY namesChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)

public:
    QStringList names() const { return names_; }
    void setNames(const QStringList& n) {
        names_ = n;
        if (selected_ >= names_.size()) selected_ = -1;
        emit namesChanged();
    }
    int count() const { return int(names_.size()); }
    int selectedIndex() const { return selected_; }
    // The page's selection (-1 for none): no choice event.
    void setSelectedIndex(int index) {
        if (index < -1 || index >= count() || index == selected_) return;
        selected_ = index;
        emit selectedIndexChanged();
    }
    bool enabled() const { return enabled_; }
    void setEnabled(bool e) {
        if (e == enabled_) return;
        enabled_ = e;
        emit enabledChanged();
    }
    // A tap on a row; a disabled list takes none.
    Q_INVOKABLE void choose(int index) {
        if (!enabled_ || index < 0 || index >= count() || index == selected_) return;
        selected_ = index;
        emit selectedIndexChanged();
        selection_.dispatch(index);
    }
    CameraProfileSelectionSignal& selectionChangeSignal() { return selection_; }

signals:
    void namesChanged();
    void selectedIndexChanged();
    void enabledChanged();

private:
    QStringList names_;
    int selected_ = -1;
    bool enabled_ = true;
    CameraProfileSelectionSignal selection_;
};
