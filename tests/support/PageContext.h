#pragma once
// The whole wiring started without the root, as the page and shell tests drive it: on the fake
// runtime and notifications, with the shared models at hand, a service a test replaces by a
// recording one, the English texts read from the sources, and the stage set to a phone or a
// tablet in landscape. Header only: the tests that use it link the pages' library.

#include <QCoreApplication>
#include <QString>
#include <memory>
#include <vector>

#include "Configurations.h"
#include "core/resources/ResourceManager.h"
#include "core/runtime/FakeLocalNotifications.h"
#include "core/runtime/FakeRuntime.h"
#include "core/shell/MainParts.h"
#include "model/User.h"
#include "model/UserList.h"
#include "model/UserSession.h"
#include "model/UserUISession.h"
#include "support/TestPaths.h"

struct PageContext {
    qv::di::Context ctx;
    std::shared_ptr<FakeRuntime> runtime;
    std::shared_ptr<UserUISession> ui;
    std::shared_ptr<MainParts> parts;
    std::shared_ptr<UserSession> session;
    std::shared_ptr<UserList> users;

    PageContext() {
        installConfigurations(ctx);
        ctx.injector().mapShared<IRuntime, FakeRuntime>();
        ctx.injector().mapShared<ILocalNotifications, FakeLocalNotifications>();
        ctx.start();
        auto& in = ctx.injector();
        runtime = std::dynamic_pointer_cast<FakeRuntime>(in.get<IRuntime>());
        ui = std::dynamic_pointer_cast<UserUISession>(in.get<IUserUISession>());
        parts = std::dynamic_pointer_cast<MainParts>(in.get<IMain>());
        session = std::dynamic_pointer_cast<UserSession>(in.get<IUserSession>());
        if (session) users = session->userList();
    }
    PageContext(const PageContext&) = delete;
    PageContext& operator=(const PageContext&) = delete;

    bool started() const { return runtime && ui && parts && session && users; }

    // Puts a recording stand-in where the wiring has a service; start() maps the wiring's own,
    // and nothing has asked for it before a page does.
    template <class Interface, class Recording>
    std::shared_ptr<Recording> replaceService() {
        ctx.injector().mapShared<Interface, Recording>();
        return std::dynamic_pointer_cast<Recording>(ctx.injector().get<Interface>());
    }

    // The English texts, from the sources (these tests load no QML module).
    void englishTexts() {
        if (auto texts = std::dynamic_pointer_cast<ResourceManager>(ctx.injector().get<IResourceManager>())) {
            texts->setLocaleChain({QStringLiteral("en_US")});
            texts->loadBundle(sourceDir() + QStringLiteral("/src/assets/i18n"));
        }
    }
    QString text(const char* key) {
        return ctx.injector().get<IResourceManager>()->getString("resources", QString::fromLatin1(key));
    }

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

    // The page stack, bottom first.
    std::vector<QString> pages() const {
        std::vector<QString> out;
        for (const auto& e : ui->stack()) out.push_back(e.value);
        return out;
    }
};
