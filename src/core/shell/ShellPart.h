#pragma once
// What pages, controls and commands may change of one named part of the application root. The
// root's layout binds its items to these and writes back what it measures (height, width), so
// that code without a display drives and reads the shell. Its visibility is a page part's.

#include <QObject>
#include <QStringList>

#include "core/view/ViewPart.h"

class ShellPart : public ViewPart {
    Q_OBJECT
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY heightChanged)

public:
    explicit ShellPart(bool visible = true, bool includeInLayout = true, QObject* parent = nullptr)
        : ViewPart(visible, includeInLayout, parent) {}

    double width() const { return width_; }
    void setWidth(double w) {
        if (w == width_) return;
        width_ = w;
        emit widthChanged();
    }
    double height() const { return height_; }
    void setHeight(double h) {
        if (h == height_) return;
        height_ = h;
        emit heightChanged();
    }

signals:
    void widthChanged();
    void heightChanged();

private:
    double width_ = 0;
    double height_ = 0;
};

// The title label.
class ShellLabel : public ShellPart {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(double paddingLeft READ paddingLeft WRITE setPaddingLeft NOTIFY paddingLeftChanged)

public:
    using ShellPart::ShellPart;
    QString text() const { return text_; }
    void setText(const QString& t) {
        if (t == text_) return;
        text_ = t;
        emit textChanged();
    }
    double paddingLeft() const { return paddingLeft_; }
    void setPaddingLeft(double p) {
        if (p == paddingLeft_) return;
        paddingLeft_ = p;
        emit paddingLeftChanged();
    }

signals:
    void textChanged();
    void paddingLeftChanged();

private:
    QString text_;
    double paddingLeft_ = 0;
};

// A navigation button of the top bar: its target list, of which the first entry is used.
class ShellButton : public ShellPart {
    Q_OBJECT
    Q_PROPERTY(QStringList navigateTo READ navigateTo WRITE setNavigateTo NOTIFY navigateToChanged)

public:
    using ShellPart::ShellPart;
    QStringList navigateTo() const { return navigateTo_; }
    void setNavigateTo(const QStringList& n) {
        if (n == navigateTo_) return;
        navigateTo_ = n;
        emit navigateToChanged();
    }

signals:
    void navigateToChanged();

private:
    QStringList navigateTo_;
};
