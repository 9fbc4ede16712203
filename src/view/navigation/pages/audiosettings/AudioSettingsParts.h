#pragma once
// The audio settings page's controls as its mediator drives them, without a display. The
// layout binds its controls to these parts and hands the user's actions back through the
// invokable functions, which alone raise the change signals: a value set by the mediator is
// not a user's change.

#include <QObject>

#include "qv/signals/Signal.h"

class ControlChangeSignal : public qv::Signal<> {};

// A toggle switch: on or off, enabled or not.
class ToggleSwitchPart : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool on READ on NOTIFY onChanged)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)

public:
    bool on() const { return on_; }
    void setOn(bool v) {
        if (v == on_) return;
        on_ = v;
        emit onChanged();
    }
    bool enabled() const { return enabled_; }
    void setEnabled(bool v) {
        if (v == enabled_) return;
        enabled_ = v;
        emit enabledChanged();
    }
    // The user's toggle; a disabled switch takes none.
    Q_INVOKABLE void toggle(bool v) {
        if (!enabled_) return;
        setOn(v);
        changes_.dispatch();
    }
    ControlChangeSignal& changeSignal() { return changes_; }

signals:
    void onChanged();
    void enabledChanged();

private:
    bool on_ = false;
    bool enabled_ = true;
    ControlChangeSignal changes_;
};

// A horizontal slider from 0 to 10 in whole steps; the layout reports its width.
class SliderPart : public QObject {
    Q_OBJECT
    Q_PROPERTY(double value READ value NOTIFY valueChanged)
    Q_PROPERTY(double minimum READ minimum CONSTANT)
    Q_PROPERTY(double maximum READ maximum CONSTANT)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY widthChanged)

public:
    static constexpr double kInitialValue = 5;
    double value() const { return value_; }
    void setValue(double v) {
        if (v == value_) return;
        value_ = v;
        emit valueChanged();
    }
    double minimum() const { return 0; }
    double maximum() const { return 10; }
    double width() const { return width_; }
    void setWidth(double w) {
        if (w == width_) return;
        width_ = w;
        emit widthChanged();
    }
    Q_INVOKABLE void move(double v) {
        setValue(v);
        changes_.dispatch();
    }
    ControlChangeSignal& changeSignal() { return changes_; }

signals:
    void valueChanged();
    void widthChanged();

private:
    double value_ = kInitialValue;
    double width_ = 0;
    ControlChangeSignal changes_;
};

// A rectangle's place across the page: the meter's bar reports its own, its mask takes one.
class RectPart : public QObject {
    Q_OBJECT
    Q_PROPERTY(double x READ x WRITE setX NOTIFY xChanged)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY widthChanged)

public:
    // A negative width: not placed yet (the meter's mask then covers the whole bar).
    explicit RectPart(double width = 0) : width_(width) {}
    double x() const { return x_; }
    void setX(double v) {
        if (v == x_) return;
        x_ = v;
        emit xChanged();
    }
    double width() const { return width_; }
    void setWidth(double v) {
        if (v == width_) return;
        width_ = v;
        emit widthChanged();
    }

signals:
    void xChanged();
    void widthChanged();

private:
    double x_ = 0;
    double width_ = 0;
};
