// The participants page of a large meeting in the real root, offscreen, in milliseconds:
//   - fill: the page opened on 1,000 and on 5,000 participants (rows made, the list view laid
//     out and drawn once), beside the same participants added to the session model alone;
//   - talking: 1,000 talking changes applied while the page shows them, then one frame drawn,
//     beside the same changes with no page open;
//   - scroll: frames drawn while the list scrolls through 1,000 rows, beside frames of the same
//     window standing still.
// Each figure is printed with its reference, measured in the same run, and their ratio.
// --quick runs the small meeting once (the smoke test).
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>

#include "Main.h"
#include "core/shell/MainParts.h"
#include "model/UserList.h"
#include "model/UserSession.h"
#include "model/UserUISession.h"
#include "view/navigation/pages/PagesENUM.h"

namespace {

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

void addMeeting(UserList& users, int n) {
    std::mt19937 rng(7);
    static const char* first[] = {"Ana", "Bruno", "Carla", "Davi", "Elisa", "Fábio", "Gabi", "Heitor", "Iara", "João"};
    for (int i = 0; i < n; ++i) {
        auto u = std::make_shared<User>();
        u->setUserID(QStringLiteral("w_%1").arg(i));
        u->setName(QStringLiteral("%1 %2").arg(QString::fromUtf8(first[rng() % 10])).arg(rng() % 100000u));
        if (rng() % 50 == 0) u->setRole(User::MODERATOR);
        if (rng() % 20 == 0) u->setStatus(User::RAISE_HAND);
        users.addUser(u);
        users.userJoinAudio(u->userID(), QStringLiteral("v%1").arg(i), rng() % 3 == 0, false);
    }
}

void talk(UserList& users, int n, int changes) {
    std::mt19937 rng(11);
    for (int i = 0; i < changes; ++i)
        users.userTalkingChange(QStringLiteral("v%1").arg(rng() % unsigned(n)), i % 2 == 0);
}

QQuickItem* find(QQuickItem* root, const char* name) {
    if (root->objectName() == QLatin1String(name) && root->isVisible()) return root;
    for (auto* c : root->childItems())
        if (auto* f = find(c, name)) return f;
    return nullptr;
}

struct Root {
    Main main;
    QQuickWindow* window = nullptr;
    std::shared_ptr<UserSession> session;
    std::shared_ptr<UserUISession> ui;
    Root() {
        main.start();
        window = main.window();
        window->resize(360, 640);
        if (!QTest::qWaitForWindowExposed(window)) std::fprintf(stderr, "the window did not show\n");
        session = std::dynamic_pointer_cast<UserSession>(main.context().injector().get<IUserSession>());
        ui = std::dynamic_pointer_cast<UserUISession>(main.context().injector().get<IUserUISession>());
        session->setUserId("w_0");
    }
    // The page pushed and its first frame drawn.
    double openParticipants() {
        const auto t0 = Clock::now();
        ui->pushPage(PagesENUM::PARTICIPANTS);
        QQuickItem* list = nullptr;
        if (!QTest::qWaitFor([&] { return (list = find(window->contentItem(), "participantslist")) != nullptr; }, 5000))
            std::fprintf(stderr, "the participants page did not show\n");
        window->grabWindow();
        return msSince(t0);
    }
};

void line(const char* what, int n, double ms, double refMs) {
    std::printf("%-8s %5d participants: %9.2f ms  reference %9.2f ms  ratio %6.2f\n", what, n, ms, refMs,
                refMs > 0 ? ms / refMs : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const std::vector<int> sizes = quick ? std::vector<int>{1000} : std::vector<int>{1000, 5000};
    const int changes = 1000;

    for (int n : sizes) {
        // The session model alone: the reference for filling and for the changes.
        double refFill = 0, refTalk = 0;
        {
            Root r;
            auto t0 = Clock::now();
            addMeeting(*r.session->userList(), n);
            refFill = msSince(t0);
            t0 = Clock::now();
            talk(*r.session->userList(), n, changes);
            refTalk = msSince(t0);
        }
        Root r;
        auto t0 = Clock::now();
        addMeeting(*r.session->userList(), n);
        const double fill = msSince(t0) + r.openParticipants();
        line("fill", n, fill, refFill);

        t0 = Clock::now();
        talk(*r.session->userList(), n, changes);
        r.window->grabWindow();
        line("talking", n, msSince(t0), refTalk);

        QQuickItem* list = find(r.window->contentItem(), "participantslist");
        if (!list) {
            std::fprintf(stderr, "the participants list did not show\n");
            return 1;
        }
        const int frames = quick ? 10 : 60;
        t0 = Clock::now();
        for (int i = 0; i < frames; ++i) r.window->grabWindow();
        const double still = msSince(t0) / frames;
        const double step = list->property("contentHeight").toDouble() / frames;
        t0 = Clock::now();
        for (int i = 0; i < frames; ++i) {
            list->setProperty("contentY", step * i);
            r.window->grabWindow();
        }
        line("scroll", n, msSince(t0) / frames, still);
    }
    return 0;
}
