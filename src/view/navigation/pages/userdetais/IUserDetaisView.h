#pragma once

#include <memory>

#include "core/view/IView.h"
#include "core/view/ViewPart.h"

class User;
class IConferenceParameters;
class IResourceManager;

class IUserDetaisView : public IView {
public:
    virtual ~IUserDetaisView() = default;

    // The shown user and the local user; setting either fills the view again.
    virtual std::shared_ptr<User> user() const = 0;
    virtual void setUser(const std::shared_ptr<User>& user) = 0;
    virtual std::shared_ptr<User> userMe() const = 0;
    virtual void setUserMe(const std::shared_ptr<User>& me) = 0;
    virtual void setConferenceParameters(const std::shared_ptr<IConferenceParameters>& params) = 0;
    // The texts the view fills itself with.
    virtual void setResources(const std::shared_ptr<IResourceManager>& texts) = 0;
    // Fills every part but the lock buttons from the users' current fields.
    virtual void update() = 0;
    virtual void updateLockButtons(bool roomLocked) = 0;

    virtual ViewButton& showCameraButton() = 0;
    virtual ViewButton& showPrivateChat() = 0;
    virtual ViewButton& clearStatusButton() = 0;
    virtual ViewButton& makePresenterButton() = 0;
    virtual ViewButton& promoteButton() = 0;
    virtual ViewButton& lockButton() = 0;
    virtual ViewButton& unlockButton() = 0;
};
