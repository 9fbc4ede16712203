#pragma once

#include <QString>

#include "core/view/IView.h"
#include "core/view/PageButton.h"

class ILoginPageView : public IView {
public:
    virtual ~ILoginPageView() = default;
    // The view state: "Base" at first, then the state of the failure.
    virtual QString currentState() const = 0;
    virtual void setCurrentState(const QString& state) = 0;
    // Shown only in "GenericError".
    virtual PageButton& tryAgainButton() = 0;
};
