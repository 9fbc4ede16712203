/*
 * Gives access to the bottom menu's buttons, which the QML layout creates and assigns through the
 * properties. They are held by QPointer, so an accessor returns null before the assignment and
 * after the button is destroyed. The badge flags live here and not in the skins: setBadgeVisible()
 * stores a flag and applyBadge() copies it to the button's skin, at once if there is one, and
 * again when a button is assigned or its skin changes.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <array>

#include "core/view/ViewItem.h"
#include "view/navigation/NavigationButton.h"
#include "view/navigation/pages/common/IMenuButtonsView.h"
#include "view/navigation/pages/common/PushToTalkButton.h"

// The bottom menu, made from the layout MenuButtons: five page buttons, the push-to-talk
// button and the spacer beside it. The badges are the `notification` parts of the page
// buttons' skins.
class MenuButtonsView : public ViewItem, public IMenuButtonsView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NavigationButton* menuDeskshareButton READ deskshare WRITE setDeskshare NOTIFY partsChanged)
    Q_PROPERTY(NavigationButton* menuVideoChatButton READ videoChat WRITE setVideoChat NOTIFY partsChanged)
    Q_PROPERTY(NavigationButton* menuPresentationButton READ presentation WRITE setPresentation NOTIFY partsChanged)
    Q_PROPERTY(NavigationButton* menuChatButton READ chat WRITE setChat NOTIFY partsChanged)
    Q_PROPERTY(NavigationButton* menuParticipantsButton READ participants WRITE setParticipants NOTIFY partsChanged)
    Q_PROPERTY(PushToTalkButton* pushToTalkButton READ pushToTalk WRITE setPushToTalk NOTIFY partsChanged)
    Q_PROPERTY(bool pushToTalkSpacerIncluded READ pushToTalkSpacerIncluded NOTIFY pushToTalkSpacerIncludedChanged)

public:
    explicit MenuButtonsView(QQuickItem* parent = nullptr) : ViewItem(parent) {}
    // Called here because this class's members and overrides still exist; by the time a base
    // destructor runs they are gone.
    ~MenuButtonsView() override { releaseView(); }

    INavigationButton* menuDeskshareButton() override { return deskshare_; }
    INavigationButton* menuVideoChatButton() override { return videoChat_; }
    INavigationButton* menuPresentationButton() override { return presentation_; }
    INavigationButton* menuChatButton() override { return chat_; }
    INavigationButton* menuParticipantsButton() override { return participants_; }
    IPushToTalkButton* pushToTalkButton() override { return pushToTalk_; }

    bool badgeVisible(MenuBadge b) const override { return badges_[index(b)]; }
    void setBadgeVisible(MenuBadge b, bool v) override {
        badges_[index(b)] = v;
        applyBadge(b);
    }
    void setDeskshareButtonVisibility(bool v) override {
        // Without a button the call has no effect. Otherwise the button is both hidden and taken
        // out of the layout, so that it leaves no gap.
        if (!deskshare_) return;
        deskshare_->setShown(v);
        deskshare_->setIncludeInLayout(v);
    }
    bool pushToTalkSpacerIncluded() const { return spacerIncluded_; }
    void setPushToTalkSpacerIncluded(bool i) override {
        if (i == spacerIncluded_) return;
        spacerIncluded_ = i;
        emit pushToTalkSpacerIncludedChanged();
    }

    NavigationButton* deskshare() const { return deskshare_; }
    NavigationButton* videoChat() const { return videoChat_; }
    NavigationButton* presentation() const { return presentation_; }
    NavigationButton* chat() const { return chat_; }
    NavigationButton* participants() const { return participants_; }
    PushToTalkButton* pushToTalk() const { return pushToTalk_; }
    void setDeskshare(NavigationButton* b) { setPart(deskshare_, b); }
    void setVideoChat(NavigationButton* b) { setPart(videoChat_, b); }
    // This button and the next two carry badges, so they go through watchBadge(); the others need
    // only setPart().
    void setPresentation(NavigationButton* b) { watchBadge(presentation_, b, MenuBadge::Presentation); }
    void setChat(NavigationButton* b) { watchBadge(chat_, b, MenuBadge::Chat); }
    void setParticipants(NavigationButton* b) { watchBadge(participants_, b, MenuBadge::Participants); }
    void setPushToTalk(PushToTalkButton* b) { setPart(pushToTalk_, b); }

signals:
    void partsChanged();
    void pushToTalkSpacerIncludedChanged();

private:
    // The enum value is used directly as a position in badges_, which has three slots, so it must
    // stay below 3. A further badge needs a larger array and its own case in buttonOf().
    static std::size_t index(MenuBadge b) { return static_cast<std::size_t>(b); }
    template <class T>
    void setPart(QPointer<T>& part, T* b) {
        if (part == b) return;
        part = b;
        emit partsChanged();
    }
    // A skin made anew (or later than the button) gets the badge as it stands.
    void watchBadge(QPointer<NavigationButton>& part, NavigationButton* b, MenuBadge badge) {
        if (part == b) return;
        // The old button may live on after being replaced, and its skin changes must no longer
        // reach this view. The connected slot is a lambda and cannot be named here, so the null
        // drops each skinChanged connection from that button to this view.
        if (part) disconnect(part, &SkinnableButton::skinChanged, this, nullptr);
        part = b;
        if (b) connect(b, &SkinnableButton::skinChanged, this, [this, badge] { applyBadge(badge); });
        // The connection covers later skins only; a button that arrives with its skin already made
        // gets its badge here.
        applyBadge(badge);
        emit partsChanged();
    }
    NavigationButton* buttonOf(MenuBadge b) const {
        switch (b) {
        case MenuBadge::Presentation: return presentation_;
        case MenuBadge::Chat: return chat_;
        case MenuBadge::Participants: return participants_;
        }
        return nullptr;
    }
    void applyBadge(MenuBadge b) {
        NavigationButton* button = buttonOf(b);
        if (!button || !button->skinItem()) return;
        // findChild() searches all descendants by objectName, so a skin shows a badge only if it
        // has an item named "notification"; a skin without one is left as it is.
        if (auto* part = button->skinItem()->findChild<QQuickItem*>(QStringLiteral("notification")))
            part->setVisible(badges_[index(b)]);
    }

    QPointer<NavigationButton> deskshare_;
    QPointer<NavigationButton> videoChat_;
    QPointer<NavigationButton> presentation_;
    QPointer<NavigationButton> chat_;
    QPointer<NavigationButton> participants_;
    QPointer<PushToTalkButton> pushToTalk_;
    std::array<bool, 3> badges_{false, false, false};
    bool spacerIncluded_ = false;
};
