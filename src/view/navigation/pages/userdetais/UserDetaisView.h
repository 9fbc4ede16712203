/*
 * Places a QML item between the page's mediator and its content object. Calls made through the
 * view interface are passed straight to the content, and the layout reads that same object through
 * one property. The view keeps no page state beside it, so the rules for what shows belong in the
 * content class.
 */
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/NoTabView.h"
#include "core/view/ViewPartTypes.h"
#include "view/navigation/pages/userdetais/IUserDetaisView.h"
#include "view/navigation/pages/userdetais/UserDetaisContent.h"

// Registers the content type with QML from here, which keeps its own header free of QML
// registration. Layouts can name the type and read its properties but cannot create one.
struct UserDetaisContentForeign {
    Q_GADGET
    QML_FOREIGN(UserDetaisContent)
    QML_NAMED_ELEMENT(UserDetaisContent)
    QML_UNCREATABLE("the view owns its content")
};

// The user details page's view: it fills its content, to which the layout binds.
class UserDetaisView : public NoTabView, public IUserDetaisView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UserDetaisContent* content READ contentPart CONSTANT)

public:
    explicit UserDetaisView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    // releaseView() runs in this destructor, not in a base one, because content_ and the overrides
    // here are still alive at this point.
    ~UserDetaisView() override { releaseView(); }
    // Nothing to free early: the content is a member and goes with the view.
    void dispose() override {}

    std::shared_ptr<User> user() const override { return content_.user(); }
    void setUser(const std::shared_ptr<User>& u) override { content_.setUser(u); }
    std::shared_ptr<User> userMe() const override { return content_.userMe(); }
    void setUserMe(const std::shared_ptr<User>& me) override { content_.setUserMe(me); }
    void setConferenceParameters(const std::shared_ptr<IConferenceParameters>& p) override {
        content_.setConferenceParameters(p);
    }
    void setResources(const std::shared_ptr<IResourceManager>& t) override { content_.setResources(t); }
    void update() override { content_.update(); }
    void updateLockButtons(bool roomLocked) override { content_.updateLockButtons(roomLocked); }

    ViewButton& showCameraButton() override { return content_.showCameraButton(); }
    ViewButton& showPrivateChat() override { return content_.showPrivateChat(); }
    ViewButton& clearStatusButton() override { return content_.clearStatusButton(); }
    ViewButton& makePresenterButton() override { return content_.makePresenterButton(); }
    ViewButton& promoteButton() override { return content_.promoteButton(); }
    ViewButton& lockButton() override { return content_.lockButton(); }
    ViewButton& unlockButton() override { return content_.unlockButton(); }

private:
    UserDetaisContent* contentPart() { return &content_; }
    // Held by value and without a QObject parent, so its life is exactly the view's.
    UserDetaisContent content_;
};
