#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/ViewItem.h"
#include "view/navigation/IPagesNavigatorView.h"

// The page area. The QML around it holds the StackView and carries out the requests below.
class PagesNavigatorView : public ViewItem, public IPagesNavigatorView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)

public:
    explicit PagesNavigatorView(QQuickItem* parent = nullptr) : ViewItem(parent) {}
    ~PagesNavigatorView() override { releaseView(); }

    void pushView(const QString& pageName, int transition) override;
    void popView(int transition) override;
    void resetView(const QString& pageName, int transition) override;
    int depth() const override { return depth_; }
    void dispose() override {}

    // The StackView reports its depth after every change.
    Q_INVOKABLE void setStackDepth(int d);

signals:
    void pushRequested(const QString& url, const QString& pageName, int transition);
    void popRequested(int transition);
    void resetRequested(const QString& url, const QString& pageName, int transition);
    void depthChanged();

private:
    int depth_ = 0;
};
