/*
 * Backs the login page's QML item with a state string and one button, so that setting the state is
 * all a caller does to show a failure. A new view starts in the Base state with the button hidden.
 */
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/NoTabView.h"
#include "view/navigation/pages/login/ILoginPageView.h"
#include "view/navigation/pages/login/LoginPageStates.h"

// The login page: its layout gives it one view state per failure, named as the mediator names
// them.
class LoginPageView : public NoTabView, public ILoginPageView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PageButton* tryAgainButton READ tryAgainButtonPart CONSTANT)

public:
    explicit LoginPageView(QQuickItem* parent = nullptr) : NoTabView(parent) {
        tryAgain_.setVisibility(false);
        setState(LoginPageStates::BASE);
    }
    ~LoginPageView() override { releaseView(); }
    void dispose() override {}

    QString currentState() const override { return state(); }
    void setCurrentState(const QString& s) override {
        setState(s);
        // Worked out on each call: "GenericError" shows the button, and a later "InvalidURL" hides
        // it again.
        tryAgain_.setVisibility(s == LoginPageStates::GENERIC_ERROR);
    }
    PageButton& tryAgainButton() override { return tryAgain_; }

private:
    PageButton* tryAgainButtonPart() { return &tryAgain_; }
    PageButton tryAgain_;
};
