#pragma once

#include <QString>

#include "core/view/IView.h"
#include "core/view/ViewPart.h"

// The profile menu as its mediator drives it: ten buttons, the two style names the page sets,
// and the flavour state ("qva" or "zelto").
class IProfileView : public IView {
public:
    virtual ~IProfileView() = default;

    virtual ViewButton& shareCameraButton() = 0;
    virtual ViewButton& shareMicButton() = 0;
    virtual ViewButton& statusButton() = 0;
    virtual ViewButton& logoutButton() = 0;
    virtual ViewButton& handButton() = 0;
    virtual ViewButton& clearAllStatusButton() = 0;
    virtual ViewButton& muteAllButton() = 0;
    virtual ViewButton& muteAllExceptPresenterButton() = 0;
    virtual ViewButton& lockViewersButton() = 0;
    virtual ViewButton& unmuteAllButton() = 0;

    virtual QString shareCameraBtnLabel() const = 0;
    virtual QString shareMicBtnLabel() const = 0;

    virtual QString statusButtonStyleName() const = 0;
    virtual void setStatusButtonStyleName(const QString& style) = 0;
    virtual QString clearAllStatusStyleName() const = 0;
    virtual void setClearAllStatusStyleName(const QString& style) = 0;

    virtual QString currentState() const = 0;
    virtual void setCurrentState(const QString& state) = 0;
};
