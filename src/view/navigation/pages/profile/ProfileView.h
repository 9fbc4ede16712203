/*
 * Holds the state of the profile menu between its QML layout and its mediator. The ten buttons are
 * plain members reached two ways: the layout gets pointers through constant properties, while the
 * mediator gets references through the interface, so both work on the same objects. Style names
 * flow from the mediator to the layout, which can only read them; the two label texts flow the
 * other way, written by the layout and read back through the interface. Taps are not handled here
 * but on the buttons' own signals.
 */
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/NoTabView.h"
#include "core/view/ViewPartTypes.h"
#include "view/navigation/pages/profile/IProfileView.h"

// The profile menu. Its layout binds each button to its part, shows the style names it is given
// and names the two labels the interface hands out.
class ProfileView : public NoTabView, public IProfileView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ViewButton* shareCameraBtn0 READ shareCameraPart CONSTANT)
    Q_PROPERTY(ViewButton* shareMicBtn0 READ shareMicPart CONSTANT)
    Q_PROPERTY(ViewButton* statusBtn0 READ statusPart CONSTANT)
    Q_PROPERTY(ViewButton* logoutButton0 READ logoutPart CONSTANT)
    Q_PROPERTY(ViewButton* handBtn0 READ handPart CONSTANT)
    Q_PROPERTY(ViewButton* clearAllStatusBtn READ clearAllPart CONSTANT)
    Q_PROPERTY(ViewButton* muteAllBtn READ muteAllPart CONSTANT)
    Q_PROPERTY(ViewButton* muteAllExceptPresenterBtn READ muteAllExceptPresenterPart CONSTANT)
    Q_PROPERTY(ViewButton* lockViewersBtn READ lockViewersPart CONSTANT)
    Q_PROPERTY(ViewButton* unmuteAllBtn READ unmuteAllPart CONSTANT)
    Q_PROPERTY(QString shareCameraLabel MEMBER shareCameraLabel_ NOTIFY labelsChanged)
    Q_PROPERTY(QString shareMicLabel MEMBER shareMicLabel_ NOTIFY labelsChanged)
    Q_PROPERTY(QString statusStyleName READ statusButtonStyleName NOTIFY stylesChanged)
    Q_PROPERTY(QString clearAllStyleName READ clearAllStatusStyleName NOTIFY stylesChanged)

public:
    // Starts in the "qva" flavour, so the layout has a valid state before a mediator chooses one.
    explicit ProfileView(QQuickItem* parent = nullptr) : NoTabView(parent) { setState(QStringLiteral("qva")); }
    // The release is made in this body because the buttons and strings are still alive here; they
    // are destroyed as soon as it ends, and the base classes after them.
    ~ProfileView() override { releaseView(); }
    void dispose() override {}

    ViewButton& shareCameraButton() override { return shareCamera_; }
    ViewButton& shareMicButton() override { return shareMic_; }
    ViewButton& statusButton() override { return status_; }
    ViewButton& logoutButton() override { return logout_; }
    ViewButton& handButton() override { return hand_; }
    ViewButton& clearAllStatusButton() override { return clearAll_; }
    ViewButton& muteAllButton() override { return muteAll_; }
    ViewButton& muteAllExceptPresenterButton() override { return muteAllExceptPresenter_; }
    ViewButton& lockViewersButton() override { return lockViewers_; }
    ViewButton& unmuteAllButton() override { return unmuteAll_; }

    // A text set on the button wins over the label the layout supplied. With no button text and a
    // layout label of "Camera" this gives "Camera"; once the button's text is "Stop" it gives
    // "Stop".
    QString shareCameraBtnLabel() const override {
        return shareCamera_.text().isEmpty() ? shareCameraLabel_ : shareCamera_.text();
    }
    QString shareMicBtnLabel() const override { return shareMic_.text().isEmpty() ? shareMicLabel_ : shareMic_.text(); }

    QString statusButtonStyleName() const override { return statusStyle_; }
    // Setting the same name again emits nothing, so bindings are not evaluated for no change.
    void setStatusButtonStyleName(const QString& s) override {
        if (s == statusStyle_) return;
        statusStyle_ = s;
        emit stylesChanged();
    }
    QString clearAllStatusStyleName() const override { return clearAllStyle_; }
    void setClearAllStatusStyleName(const QString& s) override {
        if (s == clearAllStyle_) return;
        clearAllStyle_ = s;
        emit stylesChanged();
    }

    // The flavour is kept as the item's own state and has no field here, so the layout's states
    // follow it directly.
    QString currentState() const override { return state(); }
    void setCurrentState(const QString& s) override { setState(s); }

signals:
    void labelsChanged();
    // Shared by both style properties: a change to either makes the bindings of both read again.
    void stylesChanged();

private:
    // The addresses stay the same for the life of the view, which is what lets the properties be
    // CONSTANT.
    ViewButton* shareCameraPart() { return &shareCamera_; }
    ViewButton* shareMicPart() { return &shareMic_; }
    ViewButton* statusPart() { return &status_; }
    ViewButton* logoutPart() { return &logout_; }
    ViewButton* handPart() { return &hand_; }
    ViewButton* clearAllPart() { return &clearAll_; }
    ViewButton* muteAllPart() { return &muteAll_; }
    ViewButton* muteAllExceptPresenterPart() { return &muteAllExceptPresenter_; }
    ViewButton* lockViewersPart() { return &lockViewers_; }
    ViewButton* unmuteAllPart() { return &unmuteAll_; }

    ViewButton shareCamera_, shareMic_, status_, logout_, hand_, clearAll_, muteAll_, muteAllExceptPresenter_,
        lockViewers_, unmuteAll_;
    // The two labels are written through their MEMBER properties, the two styles only through the
    // setters above.
    QString shareCameraLabel_, shareMicLabel_, statusStyle_, clearAllStyle_;
};
