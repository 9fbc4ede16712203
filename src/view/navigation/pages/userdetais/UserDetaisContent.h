/*
 * Keeps the page's state as a fixed set of observable parts, along with the users, meeting
 * parameters and texts that decide what they show. Data comes in through the setters, update()
 * fills the parts, and updateLockButtons() takes the room's lock state as an argument because that
 * state is not stored here. C++ callers reach a part by reference and the layout reaches the same
 * part through a property, so a change made on one side is seen by the other.
 */
#pragma once
// What the user details page shows, and the rules that fill it from the shown user, the local
// user and the meeting's flavour. The page's view holds one and its layout binds to the parts;
// it needs no display.

#include <QObject>
#include <memory>

#include "core/view/ViewPart.h"

// Forward declarations are enough here, since these types are held by shared pointer. Code that
// calls into them has to include their own headers.
class User;
class IConferenceParameters;
class IResourceManager;

// The properties are CONSTANT because each part is a member whose address never changes during the
// object's life. What changes is the state inside a part, so a binding has to follow the part's
// own properties.
class UserDetaisContent : public QObject {
    Q_OBJECT
    Q_PROPERTY(ViewLabel* userNameText READ userNameTextPart CONSTANT)
    Q_PROPERTY(ViewLabel* roleText READ roleTextPart CONSTANT)
    Q_PROPERTY(ViewPart* cameraIcon READ cameraIconPart CONSTANT)
    Q_PROPERTY(ViewPart* micIcon READ micIconPart CONSTANT)
    Q_PROPERTY(ViewPart* micOffIcon READ micOffIconPart CONSTANT)
    Q_PROPERTY(ViewPart* noMediaText READ noMediaTextPart CONSTANT)
    Q_PROPERTY(ViewButton* showCameraButton READ showCameraButtonPart CONSTANT)
    Q_PROPERTY(ViewButton* showPrivateChat READ showPrivateChatPart CONSTANT)
    Q_PROPERTY(ViewButton* clearStatusButton READ clearStatusButtonPart CONSTANT)
    Q_PROPERTY(ViewButton* makePresenterButton READ makePresenterButtonPart CONSTANT)
    Q_PROPERTY(ViewButton* promoteButton READ promoteButtonPart CONSTANT)
    Q_PROPERTY(ViewButton* lockButton READ lockButtonPart CONSTANT)
    Q_PROPERTY(ViewButton* unlockButton READ unlockButtonPart CONSTANT)

public:
    explicit UserDetaisContent(QObject* parent = nullptr);
    ~UserDetaisContent() override;

    // Null until a user has been set. The caller gets a share in the ownership, not a copy of the
    // record.
    std::shared_ptr<User> user() const { return user_; }
    void setUser(const std::shared_ptr<User>& user);
    std::shared_ptr<User> userMe() const { return userMe_; }
    void setUserMe(const std::shared_ptr<User>& me);
    // Stores the pointer and refreshes nothing, so parts already filled keep their state until
    // they are worked out again.
    void setConferenceParameters(const std::shared_ptr<IConferenceParameters>& params) { params_ = params; }
    // As with the parameters, this stores without refilling. Texts that arrive last need an
    // update() afterwards.
    void setResources(const std::shared_ptr<IResourceManager>& texts) { texts_ = texts; }
    // Does nothing until the shown user, the local user and the texts are there.
    void update();
    void updateLockButtons(bool roomLocked);

    // References for C++ callers such as the mediator, which use them to subscribe to clicks. They
    // stay valid as long as this object lives.
    ViewLabel& userNameText() { return userNameText_; }
    ViewLabel& roleText() { return roleText_; }
    ViewPart& cameraIcon() { return cameraIcon_; }
    ViewPart& micIcon() { return micIcon_; }
    ViewPart& micOffIcon() { return micOffIcon_; }
    ViewPart& noMediaText() { return noMediaText_; }
    ViewButton& showCameraButton() { return showCameraButton_; }
    ViewButton& showPrivateChat() { return showPrivateChat_; }
    ViewButton& clearStatusButton() { return clearStatusButton_; }
    ViewButton& makePresenterButton() { return makePresenterButton_; }
    ViewButton& promoteButton() { return promoteButton_; }
    ViewButton& lockButton() { return lockButton_; }
    ViewButton& unlockButton() { return unlockButton_; }

private:
    QString text(const char* key) const;
    bool shownIsMe() const;
    bool meIsModerator() const;

    // Pointer twins of the public accessors, there for the property declarations above. Each
    // returns the address of the same member, so nothing is allocated and the receiver must not
    // delete it.
    ViewLabel* userNameTextPart() { return &userNameText_; }
    ViewLabel* roleTextPart() { return &roleText_; }
    ViewPart* cameraIconPart() { return &cameraIcon_; }
    ViewPart* micIconPart() { return &micIcon_; }
    ViewPart* micOffIconPart() { return &micOffIcon_; }
    ViewPart* noMediaTextPart() { return &noMediaText_; }
    ViewButton* showCameraButtonPart() { return &showCameraButton_; }
    ViewButton* showPrivateChatPart() { return &showPrivateChat_; }
    ViewButton* clearStatusButtonPart() { return &clearStatusButton_; }
    ViewButton* makePresenterButtonPart() { return &makePresenterButton_; }
    ViewButton* promoteButtonPart() { return &promoteButton_; }
    ViewButton* lockButtonPart() { return &lockButton_; }
    ViewButton* unlockButtonPart() { return &unlockButton_; }

    std::shared_ptr<User> user_;
    std::shared_ptr<User> userMe_;
    std::shared_ptr<IConferenceParameters> params_;
    std::shared_ptr<IResourceManager> texts_;

    // Nothing shows until the first fill.
    ViewLabel userNameText_;
    ViewLabel roleText_;
    ViewPart cameraIcon_{false};
    ViewPart micIcon_{false};
    ViewPart micOffIcon_{false};
    ViewPart noMediaText_{false};
    ViewButton showCameraButton_{false};
    ViewButton showPrivateChat_{false};
    ViewButton clearStatusButton_{false};
    ViewButton makePresenterButton_{false};
    ViewButton promoteButton_{false};
    ViewButton lockButton_{false};
    ViewButton unlockButton_{false};
};
