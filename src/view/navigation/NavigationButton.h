/*
 * A clickable QML item that carries its navigation data as properties and announces clicks through
 * navigationSignal_. It does not navigate itself: its mediator reads the properties at the click
 * and passes them on. Setters emit their change signal only when the value differs.
 */
#pragma once

#include <QtQml/qqmlregistration.h>

#include "view/navigation/INavigationButton.h"
#include "view/ui/SkinnableButton.h"

class NavigationButton : public SkinnableButton, public INavigationButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        int transitionAnimation READ transitionAnimation WRITE setTransitionAnimation NOTIFY transitionAnimationChanged)
    Q_PROPERTY(QStringList navigateTo READ navigateTo WRITE setNavigateTo NOTIFY navigateToChanged)
    Q_PROPERTY(QString pageDetails READ pageDetails WRITE setPageDetails NOTIFY pageDetailsChanged)

public:
    explicit NavigationButton(QQuickItem* parent = nullptr);
    /* navigationSignal_ and this class's overrides still exist at this point; once a base
       destructor runs, they are gone. */
    ~NavigationButton() override { releaseView(); }

    NavigationSignal& navigationSignal() override { return navigationSignal_; }
    int transitionAnimation() const override { return transitionAnimation_; }
    void setTransitionAnimation(int t) override;
    QStringList navigateTo() const override { return navigateTo_; }
    void setNavigateTo(const QStringList& targets) override;
    QString pageDetails() const override { return pageDetails_; }
    void setPageDetails(const QString& details) override;
    void dispose() override;

signals:
    void transitionAnimationChanged();
    void navigateToChanged();
    void pageDetailsChanged();

private:
    NavigationSignal navigationSignal_;
    /* PageTransition::forCode turns code 0 into a 50 ms cross-fade. */
    int transitionAnimation_ = 0;
    QStringList navigateTo_;
    QString pageDetails_;
};
