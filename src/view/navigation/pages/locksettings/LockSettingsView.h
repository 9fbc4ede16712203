/*
 * Owns the five lock switches and the apply button, and offers each both to the layout as a
 * property and to the mediator through the interface. A toggle in the layout changes the switch
 * object itself, so the mediator reads the current choice from it on apply.
 */
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/NoTabView.h"
#include "core/view/ViewPartTypes.h"
#include "view/navigation/pages/locksettings/ILockSettingsView.h"

// Named, so that a layout's row can hold one.
struct SwitchPartForeign {
    // SwitchPart carries no QML registration of its own; this type registers it by name, and QML
    // can refer to one but not create one.
    Q_GADGET
    QML_FOREIGN(SwitchPart)
    QML_NAMED_ELEMENT(SwitchPart)
    QML_UNCREATABLE("a page's switch comes with its view")
};

class LockSettingsView : public NoTabView, public ILockSettingsView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SwitchPart* cam READ camPart CONSTANT)
    Q_PROPERTY(SwitchPart* mic READ micPart CONSTANT)
    Q_PROPERTY(SwitchPart* publicChat READ publicChatPart CONSTANT)
    Q_PROPERTY(SwitchPart* privateChat READ privateChatPart CONSTANT)
    Q_PROPERTY(SwitchPart* layout0 READ layoutPart CONSTANT)
    Q_PROPERTY(ViewButton* apply READ applyPart CONSTANT)

public:
    explicit LockSettingsView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    ~LockSettingsView() override { releaseView(); }
    // Nothing to do here although the mediator calls it in destroy: the release is left to the
    // destructor.
    void dispose() override {}

    SwitchPart& cameraSwitch() override { return cam_; }
    SwitchPart& micSwitch() override { return mic_; }
    SwitchPart& publicChatSwitch() override { return publicChat_; }
    SwitchPart& privateChatSwitch() override { return privateChat_; }
    SwitchPart& layoutSwitch() override { return layout_; }
    ViewButton& applyButton() override { return apply_; }

private:
    SwitchPart* camPart() { return &cam_; }
    SwitchPart* micPart() { return &mic_; }
    SwitchPart* publicChatPart() { return &publicChat_; }
    SwitchPart* privateChatPart() { return &privateChat_; }
    // The layout knows this one as layout0.
    SwitchPart* layoutPart() { return &layout_; }
    ViewButton* applyPart() { return &apply_; }

    SwitchPart cam_, mic_, publicChat_, privateChat_, layout_;
    ViewButton apply_;
};
