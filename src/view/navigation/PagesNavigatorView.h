#pragma once

#include <deque>
#include <functional>

#include <QtQml/qqmlregistration.h>

#include "core/view/ViewItem.h"
#include "view/navigation/IPagesNavigatorView.h"

// The page area. The QML around it holds the StackView and carries out the requests below, with
// the transition's kind (PageTransition::Kind) and duration.
class PagesNavigatorView : public ViewItem, public IPagesNavigatorView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)

public:
    explicit PagesNavigatorView(QQuickItem* parent = nullptr) : ViewItem(parent) {}
    ~PagesNavigatorView() override { releaseView(); }

    void pushView(const QString& pageName, const PageTransition& transition) override;
    void popView(const PageTransition& transition) override;
    void resetView(const QString& pageName, const PageTransition& transition) override;
    int depth() const override { return depth_; }
    NavigatorTransitionStartSignal& transitionStartSignal() override { return transitionStart_; }
    void dispose() override {}

    // The StackView reports its depth after every change, and each transition as it starts.
    Q_INVOKABLE void setStackDepth(int d);
    Q_INVOKABLE void transitionStarted() { transitionStart_.dispatch(); }

signals:
    void pushRequested(const QString& url, const QString& pageName, int kind, int duration);
    void popRequested(int kind, int duration);
    void resetRequested(const QString& url, const QString& pageName, int kind, int duration);
    void depthChanged();

private:
    // A page that changes the page stack while its view is being made (the login page hands
    // over to the open-room page as it starts) asks for a view change inside the one under way;
    // the stack cannot take it there, so it runs once the current change has returned.
    void request(std::function<void()> change);

    int depth_ = 0;
    bool changing_ = false;
    std::deque<std::function<void()>> pending_;
    NavigatorTransitionStartSignal transitionStart_;
};
