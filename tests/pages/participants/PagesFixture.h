#pragma once
// The whole wiring, started on the fake runtime, with a users service that records the answers
// the pages give, and helpers that fill the session model as the server's messages would.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <ostream>

#include "Configurations.h"
#include "core/resources/ResourceManager.h"
#include "core/runtime/FakeLocalNotifications.h"
#include "core/runtime/FakeRuntime.h"
#include "core/services/IUsersService.h"
#include "core/shell/MainParts.h"
#include "model/ConferenceParameters.h"
#include "model/LockSettings.h"
#include "model/User.h"
#include "model/UserList.h"
#include "model/UserSession.h"
#include "model/UserUISession.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// Records the guest answers; every other operation is none of these pages' business.
class RecordingUsersService : public IUsersService {
public:
    std::vector<QString> calls;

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
struct Pages {
    static inline const QString kLocalId = QStringLiteral("me-1");

    qv::di::Context ctx;
    std::shared_ptr<FakeRuntime> runtime;
    std::shared_ptr<UserUISession> ui;
    std::shared_ptr<MainParts> parts;
    std::shared_ptr<UserSession> session;
    std::shared_ptr<UserList> users;
    std::shared_ptr<UserList> guests;
    std::shared_ptr<RecordingUsersService> service;

    Pages() {
        installConfigurations(ctx);
        ctx.injector().mapShared<IRuntime, FakeRuntime>();
        ctx.injector().mapShared<ILocalNotifications, FakeLocalNotifications>();
        ctx.start();
        ctx.injector().mapShared<IUsersService, RecordingUsersService>();
        runtime = std::dynamic_pointer_cast<FakeRuntime>(ctx.injector().get<IRuntime>());
        ui = std::dynamic_pointer_cast<UserUISession>(ctx.injector().get<IUserUISession>());
        parts = std::dynamic_pointer_cast<MainParts>(ctx.injector().get<IMain>());
        session = std::dynamic_pointer_cast<UserSession>(ctx.injector().get<IUserSession>());
        service = std::dynamic_pointer_cast<RecordingUsersService>(ctx.injector().get<IUsersService>());
        if (session) {
            users = session->userList();
            guests = session->guestList();
            session->setUserId(kLocalId);
        }
        // The English texts, from the sources (this test has no QML module).
        if (auto texts = std::dynamic_pointer_cast<ResourceManager>(ctx.injector().get<IResourceManager>())) {
            texts->setLocaleChain({QStringLiteral("en_US")});
            texts->loadBundle(QString::fromLocal8Bit(qgetenv("QV_SOURCE_DIR")) + QStringLiteral("/src/assets/i18n"));
        }
        phone();
    }
    Pages(const Pages&) = delete;
    std::shared_ptr<ConferenceParameters> params() {
        return std::dynamic_pointer_cast<ConferenceParameters>(ctx.injector().get<IConferenceParameters>());
    }
    bool ready() const { return runtime && ui && parts && session && service; }

    // A phone held upright, or a tablet in landscape (1280 by 800 at 160 dpi); the stage's
    // resize is announced on the event loop.
    void phone() { stage(360, 640); }
    void landscape() { stage(1280, 800); }
    void stage(double w, double h) {
        runtime->dpi = 160;
        parts->reportRootSize(w, h, false);
        QCoreApplication::processEvents();
    }

    static UserPtr make(const QString& id, const QString& name, const QString& role = User::VIEWER) {
        auto u = std::make_shared<User>();
        u->setUserID(id);
        u->setName(name);
        u->setRole(role);
        return u;
    }
    UserPtr add(const QString& id, const QString& name, const QString& role = User::VIEWER) {
        auto u = make(id, name, role);
        users->addUser(u);
        return u;
    }
    UserPtr addMe(const QString& role = User::VIEWER) { return add(kLocalId, QStringLiteral("Me"), role); }
    UserPtr addGuest(const QString& id, const QString& name) {
        auto g = make(id, name);
        g->setGuest(true);
        g->setWaitingForAcceptance(true);
        guests->addUser(g);
        return g;
    }
    std::vector<QString> pages() const {
        std::vector<QString> out;
        for (const auto& e : ui->stack()) out.push_back(e.value);
        return out;
    }
};

struct PagesFixture : ::testing::Test, Pages {
    void SetUp() override { ASSERT_TRUE(ready()); }
};
