/*
 * Exposes one exit button to both the layout and the mediator, and keeps its view state in the
 * item's own state. The button lives exactly as long as the page.
 */
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/NoTabView.h"
#include "view/navigation/pages/guest/IGuestPageView.h"

// The page on which a guest waits for a moderator's answer.
class GuestPageView : public NoTabView, public IGuestPageView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PageButton* exitButton READ exitButtonPart CONSTANT)

public:
    explicit GuestPageView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    // The button still exists while this runs.
    ~GuestPageView() override { releaseView(); }

    QString currentState() const override { return state(); }
    void setCurrentState(const QString& s) override { setState(s); }
    PageButton& exitButton() override { return exit_; }

private:
    PageButton* exitButtonPart() { return &exit_; }
    PageButton exit_;
};
