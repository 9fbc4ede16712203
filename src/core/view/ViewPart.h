#pragma once
// A named part of a page as its mediator drives it, without a display: whether it shows and
// whether it keeps its place in the layout, and for labels and buttons their text. The page's
// layout binds its item to the part (`visible: part.includeInLayout`, `opacity: part.visible ?
// 1 : 0`) and forwards a button's clicks to `click()`; fake views in tests hold the same parts.

#include <QObject>
#include <QString>

#include "qv/signals/Signal.h"

class ViewPart : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool includeInLayout READ includeInLayout WRITE setIncludeInLayout NOTIFY includeInLayoutChanged)

public:
    explicit ViewPart(bool shown = true, QObject* parent = nullptr)
        : QObject(parent), visible_(shown), includeInLayout_(shown) {}
    ViewPart(bool visible, bool includeInLayout, QObject* parent = nullptr)
        : QObject(parent), visible_(visible), includeInLayout_(includeInLayout) {}

    bool visible() const { return visible_; }
    void setVisible(bool v) {
        if (v == visible_) return;
        visible_ = v;
        emit visibleChanged();
    }
    bool includeInLayout() const { return includeInLayout_; }
    void setIncludeInLayout(bool v) {
        if (v == includeInLayout_) return;
        includeInLayout_ = v;
        emit includeInLayoutChanged();
    }
    // Shown and laid out, or hidden and out of the layout.
    void setVisibility(bool v) {
        setVisible(v);
        setIncludeInLayout(v);
    }
    // Shown, in the sense a reader of the page means it.
    bool shows() const { return visible_ && includeInLayout_; }

signals:
    void visibleChanged();
    void includeInLayoutChanged();

private:
    bool visible_;
    bool includeInLayout_;
};

// A label; its text is plain text, whatever it holds.
class ViewLabel : public ViewPart {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    using ViewPart::ViewPart;
    QString text() const { return text_; }
    void setText(const QString& t) {
        if (t == text_) return;
        text_ = t;
        emit textChanged();
    }

signals:
    void textChanged();

private:
    QString text_;
};

class ViewClickSignal : public qv::Signal<> {};

// A button: its label, when the page sets one, and its clicks.
class ViewButton : public ViewLabel {
    Q_OBJECT

public:
    using ViewLabel::ViewLabel;
    ViewClickSignal& clickSignal() { return clicks_; }
    // A tap, from the layout or a test. A hidden button takes no taps.
    Q_INVOKABLE void click() {
        if (visible()) clicks_.dispatch();
    }

private:
    ViewClickSignal clicks_;
};
