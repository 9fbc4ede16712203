#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>

#include "view/navigation/IPaneNavigator.h"

// A split page's pane. The QML around it (SplitPane) holds the StackView and replaces its view
// on each request; the view that goes is destroyed, and its mediator ends with it.
class PaneNavigator : public QQuickItem, public IPaneNavigator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString shownViewClass READ shownViewClass NOTIFY shownViewClassChanged)

public:
    explicit PaneNavigator(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    void pushView(const QString& viewClass) override;
    QString shownViewClass() const override { return shown_; }

signals:
    void showRequested(const QString& url);
    void shownViewClassChanged();

private:
    QString shown_;
};
