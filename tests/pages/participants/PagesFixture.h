/*
 * Starts the application's wiring for page tests and lets them fill the session model and read
 * back what the pages asked for. Pages swaps the users service for a recorder, gives the session
 * its local user id and sets up English texts and the phone layout. Tests then add users and
 * guests to the session's lists, open a page and compare the recorder's calls, which are kept as
 * text in call order. ready() must hold before any of that; PagesFixture asserts it, while a test
 * that needs a second context makes its own Pages and checks it there.
 */
#pragma once
// The whole wiring, started on the fake runtime, with a users service that records the answers
// the pages give, and helpers that fill the session model as the server's messages would.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <ostream>

#include "core/services/IUsersService.h"
#include "model/ConferenceParameters.h"
#include "model/LockSettings.h"
#include "model/User.h"
#include "model/UserList.h"
#include "model/UserSession.h"
#include "model/UserUISession.h"
#include "support/PageContext.h"

// This stays in the global namespace with QString, since GoogleTest looks it up by the argument's
// type.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// Records the guest answers; every other operation is none of these pages' business.
class RecordingUsersService : public IUsersService {
public:
    std::vector<QString> calls;

    // The answer is written out as a word, so accepting guest g1 is recorded as "responseToGuest
    // g1 true".
    void responseToGuest(const QString& userId, bool response) override {
        calls.push_back("responseToGuest " + userId + (response ? " true" : " false"));
    }
    void responseToAllGuests(bool response) override {
        calls.push_back(QStringLiteral("responseToAllGuests ") + (response ? "true" : "false"));
    }
    void setupMessageSenderReceiver() override {}
    void sendJoinMeetingMessage() override {}
    void kickUser(const QString&) override {}
    void queryForParticipants() override {}
    void assignPresenter(const QString&, const QString&, const QString&) override {}
    void changeMood(const QString&) override {}
    void clearUserStatus(const QString&) override {}
    void addStream(const QString&, const QString&) override {}
    void getGuestPolicy() override {}
    void removeStream(const QString&, const QString&) override {}
    void queryForRecordingStatus() override {}
    void changeRecordingStatus(const QString&, bool) override {}
    void muteAllUsers(bool) override {}
    void muteAllUsersExceptPresenter(bool) override {}
    void muteUnmuteUser(const QString&, bool) override {}
    void ejectUser(const QString&) override {}
    void getRoomMuteState() override {}
    void getRoomLockState() override {}
    void setAllUsersLock(bool, const QStringList&) override {}
    void setUserLock(const QString&, bool) override {}
    void getLockSettings() override {}
    void saveLockSettings(const QVariantMap&) override {}
    void muteMe() override {}
    void unmuteMe() override {}
    void mute(const std::shared_ptr<User>&) override {}
    void unmute(const std::shared_ptr<User>&) override {}
    void validateToken() override {}
    void changeRole(const QString&, const QString&) override {}
    void lowerHand(const QString&, const QString&) override {}
};

// One started context; a test that wants a fresh one makes another.
struct Pages : PageContext {
    static inline const QString kLocalId = QStringLiteral("me-1");

    std::shared_ptr<UserList> guests;
    std::shared_ptr<RecordingUsersService> service;

    Pages() {
        service = replaceService<IUsersService, RecordingUsersService>();
        // Without a session the constructor still finishes, but guests stays null, so addGuest
        // must wait for ready().
        if (session) {
            guests = session->guestList();
            session->setUserId(kLocalId);
        }
        englishTexts();
        phone();
    }
    std::shared_ptr<ConferenceParameters> params() {
        return std::dynamic_pointer_cast<ConferenceParameters>(ctx.injector().get<IConferenceParameters>());
    }
    bool ready() const { return started() && service; }

    // Uses the id the constructor gave the session, which is what marks this user as the local
    // one.
    UserPtr addMe(const QString& role = User::VIEWER) { return add(kLocalId, QStringLiteral("Me"), role); }
    // The guest is marked as waiting before it enters the list, so listeners see it complete. It
    // goes into the guest list only, and the returned pointer is the listed user itself.
    UserPtr addGuest(const QString& id, const QString& name) {
        auto g = make(id, name);
        g->setGuest(true);
        g->setWaitingForAcceptance(true);
        guests->addUser(g);
        return g;
    }
};

struct PagesFixture : ::testing::Test, Pages {
    // A fatal failure in SetUp keeps GoogleTest from running the test body on a context that did
    // not start.
    void SetUp() override { ASSERT_TRUE(ready()); }
};
