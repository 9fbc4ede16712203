/*
 * Supplies the shared setup for tests of the settings pages: fakes that stand in for the views and
 * the users service, and a context that joins them to the application's real signals and session.
 * A test adds users, opens pages and works the parts of a fake view. The results come back as
 * plain strings, in the order they happened, so one vector comparison checks content, order and
 * the absence of extra calls. The local user's id must be in the session before users are added,
 * which the context's constructor sees to.
 */
#pragma once
// The whole wiring, started on the fake runtime, with a users service that records what the
// pages ask of it, the page stack's entries, the moods and status clears dispatched, the split
// view events sent, and fake views of the three settings pages.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <ostream>

#include "command/ClearUserStatusSignal.h"
#include "command/MoodSignal.h"
#include "core/services/IUsersService.h"
#include "model/LockSettings.h"
#include "model/User.h"
#include "model/UserList.h"
#include "model/UserSession.h"
#include "model/UserUISession.h"
#include "qv/di/EventBus.h"
#include "support/PageContext.h"
#include "support/TestPaths.h"
#include "view/navigation/pages/PagesENUM.h"
#include "view/navigation/pages/locksettings/ILockSettingsView.h"
#include "view/navigation/pages/profile/IProfileView.h"
#include "view/navigation/pages/splitsettings/SplitViewEvent.h"
#include "view/navigation/pages/status/IStatusView.h"

// gtest finds this by argument-dependent lookup, since QString lives in the global namespace. A
// failed comparison of a QString, or of a Lines vector, then prints quoted text instead of a run
// of character values.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using Lines = std::vector<QString>;

// Records the operations these pages use; the others are none of their business.
class RecordingUsersService : public IUsersService {
public:
    // One entry per recorded call, oldest first: the method's name, then its arguments. Nothing
    // clears it, so a test with several steps sees the calls add up.
    Lines calls;

    // The flag is part of the entry, so muting and unmuting stay distinct: unmuting everyone gives
    // "muteAllUsers false".
    void muteAllUsers(bool mute) override {
        calls.push_back(QStringLiteral("muteAllUsers ") + (mute ? "true" : "false"));
    }
    void muteAllUsersExceptPresenter(bool mute) override {
        calls.push_back(QStringLiteral("muteAllUsersExceptPresenter ") + (mute ? "true" : "false"));
    }
    // Writes the whole map into one entry, so a missing or extra key fails a comparison as surely
    // as a wrong value.
    void saveLockSettings(const QVariantMap& settings) override {
        QString line = QStringLiteral("saveLockSettings");
        // QVariantMap iterates in ascending key order, so the text does not depend on the order of
        // insertion. Inserting disableMic=true and then disableCam=false still gives
        // "saveLockSettings disableCam=false disableMic=true".
        for (auto it = settings.begin(); it != settings.end(); ++it)
            line += ' ' + it.key() + '=' + (it.value().toBool() ? "true" : "false");
        calls.push_back(line);
    }
    void changeMood(const QString& mood) override { calls.push_back("changeMood " + mood); }
    void clearUserStatus(const QString& id) override { calls.push_back("clearUserStatus " + id); }
    void lowerHand(const QString& id, const QString& by) override { calls.push_back("lowerHand " + id + " by " + by); }
    // From here on the overrides leave no entry, so a test that compares the calls will not notice
    // a page using one of them. To check such an operation, make it record first.
    void setupMessageSenderReceiver() override {}
    void sendJoinMeetingMessage() override {}
    void kickUser(const QString&) override {}
    void queryForParticipants() override {}
    void assignPresenter(const QString&, const QString&, const QString&) override {}
    void addStream(const QString&, const QString&) override {}
    void getGuestPolicy() override {}
    void responseToGuest(const QString&, bool) override {}
    void responseToAllGuests(bool) override {}
    void removeStream(const QString&, const QString&) override {}
    void queryForRecordingStatus() override {}
    void changeRecordingStatus(const QString&, bool) override {}
    void muteUnmuteUser(const QString&, bool) override {}
    void ejectUser(const QString&) override {}
    void getRoomMuteState() override {}
    void getRoomLockState() override {}
    void setAllUsersLock(bool, const QStringList&) override {}
    void setUserLock(const QString&, bool) override {}
    void getLockSettings() override {}
    void muteMe() override {}
    void unmuteMe() override {}
    void mute(const std::shared_ptr<User>&) override {}
    void unmute(const std::shared_ptr<User>&) override {}
    void validateToken() override {}
    void changeRole(const QString&, const QString&) override {}
};

// Plays the profile page without any layout. It owns its buttons by value and hands out references
// to them, so it has to outlive whatever was attached to it.
class FakeProfileView : public QObject, public IProfileView {
public:
    // The accessors below return these same objects, so a click made on a member directly reaches
    // the listeners that were added through the interface.
    ViewButton shareCamera, shareMic, status, logout, hand, clearAll, muteAll, muteAllExceptPresenter, lockViewers,
        unmuteAll;
    // Only the state has a starting value. Both style names stay null strings until something sets
    // them, which lets a test tell an untouched style from one that was set.
    QString statusStyle, clearAllStyle, state = QStringLiteral("qva");
    // A count and not a flag, so that disposing twice shows up as 2.
    int disposed = 0;

    ViewButton& shareCameraButton() override { return shareCamera; }
    ViewButton& shareMicButton() override { return shareMic; }
    ViewButton& statusButton() override { return status; }
    ViewButton& logoutButton() override { return logout; }
    ViewButton& handButton() override { return hand; }
    ViewButton& clearAllStatusButton() override { return clearAll; }
    ViewButton& muteAllButton() override { return muteAll; }
    ViewButton& muteAllExceptPresenterButton() override { return muteAllExceptPresenter; }
    ViewButton& lockViewersButton() override { return lockViewers; }
    ViewButton& unmuteAllButton() override { return unmuteAll; }
    // The label is read from the button itself, so it follows every change of its text and cannot
    // drift from it.
    QString shareCameraBtnLabel() const override { return shareCamera.text(); }
    QString shareMicBtnLabel() const override { return shareMic.text(); }
    QString statusButtonStyleName() const override { return statusStyle; }
    void setStatusButtonStyleName(const QString& s) override { statusStyle = s; }
    QString clearAllStatusStyleName() const override { return clearAllStyle; }
    void setClearAllStatusStyleName(const QString& s) override { clearAllStyle = s; }
    QString currentState() const override { return state; }
    void setCurrentState(const QString& s) override { state = s; }
    void dispose() override { ++disposed; }

    // The names of the buttons that show, in the layout's order.
    Lines shown() {
        // The order of this table is the order of the result, whatever order the buttons were
        // shown in. With only logout and status showing, the result is {"status", "logout"}. A new
        // button needs a row here or its visibility goes unchecked.
        const std::pair<const char*, ViewButton*> all[] = {{"status", &status},
                                                           {"hand", &hand},
                                                           {"shareCamera", &shareCamera},
                                                           {"shareMic", &shareMic},
                                                           {"clearAll", &clearAll},
                                                           {"muteAll", &muteAll},
                                                           {"muteAllExceptPresenter", &muteAllExceptPresenter},
                                                           {"unmuteAll", &unmuteAll},
                                                           {"lockViewers", &lockViewers},
                                                           {"logout", &logout}};
        Lines out;
        for (const auto& [name, b] : all)
            if (b->shows()) out.push_back(QString::fromLatin1(name));
        return out;
    }
};

// The list as the layout fills it: the eleven statuses.
inline QVariantList moodItems() {
    // Positions matter, because selection works by index: NO_STATUS is 0, RAISE_HAND 1, AGREE 2
    // and SAD 10. Inserting a status in the middle shifts all that follow it.
    QVariantList items;
    for (const QString& s :
         {User::NO_STATUS, User::RAISE_HAND, User::AGREE, User::DISAGREE, User::SPEAK_LOUDER, User::SPEAK_LOWER,
          User::SPEAK_FASTER, User::SPEAK_SLOWER, User::BE_RIGHT_BACK, User::LAUGHTER, User::SAD})
        items.push_back(QVariantMap{{"signal", s}, {"label", s.toLower()}});
    return items;
}

class FakeStatusView : public QObject, public IStatusView {
public:
    MoodList list;
    int disposed = 0;
    // The items are in place before the view can be handed to a mediator, so a preselection has
    // something to match against.
    FakeStatusView() { list.setItems(moodItems()); }
    MoodList& moodList() override { return list; }
    void dispose() override { ++disposed; }
    // Turns the selected index back into its status, so that tests can compare names and not
    // positions.
    QString selected() const { return list.signalAt(list.selectedIndex()); }
    // Gives the first match, or -1 when the list has no such status.
    int indexOf(const QString& status) const {
        for (int i = 0; i < list.count(); ++i)
            if (list.signalAt(i) == status) return i;
        return -1;
    }
};

class FakeLockSettingsView : public QObject, public ILockSettingsView {
public:
    SwitchPart cam, mic, publicChat, privateChat, layout;
    ViewButton apply;
    int disposed = 0;
    SwitchPart& cameraSwitch() override { return cam; }
    SwitchPart& micSwitch() override { return mic; }
    SwitchPart& publicChatSwitch() override { return publicChat; }
    SwitchPart& privateChatSwitch() override { return privateChat; }
    SwitchPart& layoutSwitch() override { return layout; }
    ViewButton& applyButton() override { return apply; }
    void dispose() override { ++disposed; }
    // The five switches as "cam mic publicChat privateChat layout", 1 for on.
    QString switches() const {
        // The order of this list fixes which digit belongs to which switch. With only the
        // microphone and private chat off, the result is "10101".
        QString s;
        for (const SwitchPart* p : {&cam, &mic, &publicChat, &privateChat, &layout}) s += p->on() ? '1' : '0';
        return s;
    }
};

// Each object brings up its own context, so calls, dispatched signals and pages do not carry over
// from one test to the next.
struct Settings : PageContext {
    // Being inline, it has one definition however many test sources include this header.
    static inline const QString kLocalId = QStringLiteral("w_1");

    std::shared_ptr<IConferenceParameters> params;
    std::shared_ptr<RecordingUsersService> service;
    Lines moods;
    Lines clears;
    Lines splitEvents;

    explicit Settings(bool zelto = false) {
        // Replaced before anything else is fetched from the injector here. The returned pointer is
        // kept so that tests can read the recorded calls through the concrete type.
        service = replaceService<IUsersService, RecordingUsersService>();
        auto& in = ctx.injector();
        params = in.get<IConferenceParameters>();
        session->setUserId(kLocalId);
        // A Zelto server is the one whose enter reply has a `guest` member.
        QJsonObject reply{{"fullname", "Ann Lee"}, {"role", "VIEWER"}, {"room", "room-1"}};
        if (zelto) reply.insert("guest", "false");
        params->load(reply);
        // The three listeners capture this object's address, so it must stay where it was built: a
        // copy would keep empty vectors while the original went on filling.
        in.get<MoodSignal>()->add([this](const QString& s) { moods.push_back(s); });
        in.get<ClearUserStatusSignal>()->add([this](const QString& id) { clears.push_back(id); });
        // Entries read "type viewClass". QVariant::value gives a default-constructed event when
        // the payload holds some other type, so a wrong payload shows up in the text and does not
        // crash.
        in.get<qv::di::EventBus>()->on(SplitViewEvent::CHANGE_VIEW).add([this](const QString& type, const QVariant& p) {
            const auto e = p.value<SplitViewEvent>();
            splitEvents.push_back(type + ' ' + e.viewClass);
        });
        englishTexts();
        phone();
    }

    // Uses the id the session already has, which makes this participant the local one. The role
    // applies to the user only: the enter reply loaded above says VIEWER even when a moderator is
    // added.
    UserPtr addMe(const QString& role = User::VIEWER) { return add(kLocalId, QStringLiteral("Ann Lee"), role); }
    // The stack as the user came to the page: the video chat page, then the given pages.
    void openedFrom(const Lines& pages) {
        // Pages go on bottom first, so the last one given is the current page. An empty list
        // leaves the user on the video chat page.
        ui->pushPage(PagesENUM::VIDEO_CHAT);
        for (const QString& p : pages) ui->pushPage(p);
    }
    QString topDetails() const { return ui->currentPageDetails().text(); }
};
