#pragma once
// A plain button of a page as its mediator sees it: shown and laid out, or neither, and its
// clicks. The page's layout binds its control to `shown` and forwards a click with click().

#include <QObject>

#include "qv/signals/Signal.h"

class PageButtonClickSignal : public qv::Signal<> {};

class PageButton : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    explicit PageButton(QObject* parent = nullptr) : QObject(parent) {}

    bool shown() const { return shown_; }
    // A hidden button is also out of the layout.
    void setVisibility(bool shown) {
        if (shown == shown_) return;
        shown_ = shown;
        emit shownChanged();
    }
    PageButtonClickSignal& clickSignal() { return clicks_; }

    // A hidden button takes no clicks.
    Q_INVOKABLE void click() {
        if (shown_) clicks_.dispatch();
    }

signals:
    void shownChanged();

private:
    bool shown_ = true;
    PageButtonClickSignal clicks_;
};
