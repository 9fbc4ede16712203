#pragma once
// A toggle switch of a page as its mediator drives it: on or off. The layout binds its switch to
// `on` and writes the user's toggles back.

#include <QObject>

class SwitchPart : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool on READ on WRITE setOn NOTIFY onChanged)

public:
    bool on() const { return on_; }
    void setOn(bool v) {
        if (v == on_) return;
        on_ = v;
        emit onChanged();
    }

signals:
    void onChanged();

private:
    bool on_ = false;
};
