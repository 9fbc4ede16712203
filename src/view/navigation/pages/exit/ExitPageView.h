/*
 * Holds the two answer buttons and passes the view state through to the item's own state. The
 * layout gets the buttons as constant pointers, other code gets the same objects as references
 * through the interface.
 */
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/NoTabView.h"
#include "view/navigation/pages/exit/IExitPageView.h"

// Asks whether to leave the meeting and the application.
class ExitPageView : public NoTabView, public IExitPageView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PageButton* yesButton READ yesButtonPart CONSTANT)
    Q_PROPERTY(PageButton* noButton READ noButtonPart CONSTANT)

public:
    explicit ExitPageView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    // Runs before the buttons are destroyed, as members go after the destructor's body.
    ~ExitPageView() override { releaseView(); }

    QString currentState() const override { return state(); }
    void setCurrentState(const QString& s) override { setState(s); }
    PageButton& yesButton() override { return yes_; }
    PageButton& noButton() override { return no_; }

private:
    PageButton* yesButtonPart() { return &yes_; }
    PageButton* noButtonPart() { return &no_; }
    PageButton yes_;
    PageButton no_;
};
