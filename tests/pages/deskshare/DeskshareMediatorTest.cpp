// The desk-share page's mediator on a fake view, following a sharing link without a transport,
// and the pointer's placement over the fitted picture.
#include <gtest/gtest.h>

#include <QJsonObject>

#include "core/connection/DeskshareConnection.h"
#include "core/connection/ScreenshareConnection.h"
#include "model/IConferenceParameters.h"
#include "support/PageContext.h"
#include "view/navigation/pages/deskshare/DesksharePointer.h"
#include "view/navigation/pages/deskshare/IDeskshareView.h"

// GoogleTest finds this by argument-dependent lookup, so it must stay in the global namespace,
// where QString lives. The quotes make an empty string or a trailing space visible in a failure
// message.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Records the players it is asked to start and stop, and the pointer locations.
class FakeDeskshareView : public QObject, public IDeskshareView {
public:
    ViewPart& deskshareGroup() override { return group; }
    // Only a stop that ends a running player is logged. As startStream calls this first, a restart
    // reads "stop", "start ..." while a first start has no "stop" before it.
    void stopStream() override {
        if (playing) log << QStringLiteral("stop");
        playing = false;
    }
    void startStream(qv::rtmp::NetConnection* c, const QString& userName, const QString& stream, const QString& userId,
                     double w, double h) override {
        stopStream();
        playing = true;
        // Kept without ownership, only to compare it with the link's own connection.
        connection = c;
        // User name and id follow the height with nothing between. An expected "start scr-1
        // 1280x720" therefore also demands that the page passes both of them empty.
        log << QStringLiteral("start %1 %2x%3%4%5").arg(stream).arg(w).arg(h).arg(userName).arg(userId);
    }
    ViewLabel& noDeskshareMessage() override { return message; }
    void setRuntimeVersion(const QString& v) override { runtimeVersion = v; }
    void changeMouseLocation(double x, double y) override {
        if (playing) log << QStringLiteral("pointer %1,%2").arg(x).arg(y);
    }

    ViewPart group;
    ViewLabel message;
    bool playing = false;
    QString runtimeVersion;
    qv::rtmp::NetConnection* connection = nullptr;
    QStringList log;
};

// Holds both kinds of sharing link and stores the screen-share one in the session by default. The
// destructor closes the page while the view and the links, being members, still exist, and only
// then takes the link out of the session.
struct DesksharePage : ::testing::Test, PageContext {
    std::shared_ptr<ScreenshareConnection> screen = std::make_shared<ScreenshareConnection>();
    std::shared_ptr<DeskshareConnection> desk = std::make_shared<DeskshareConnection>();
    FakeDeskshareView view;
    QStringList changes;

    DesksharePage() {
        englishTexts();
        // StreamNameByServerVersion expects this room name as the stream name for its two oldest
        // versions.
        ctx.injector().get<IConferenceParameters>()->load(QJsonObject{{"room", "r-183f"}, {"meetingID", "m1"}});
        session->setVersion(QStringLiteral("2.0"));
        session->setDeskshareConnection(screen);
        // Each page change is noted as its direction and the page then on top, such as
        // "pop:participants", or "none" when no page is left.
        ui->pageChangedSignal().add([this](std::optional<QString> top, bool fromPop, int) {
            changes << (fromPop ? QStringLiteral("pop:") : QStringLiteral("push:")) +
                           top.value_or(QStringLiteral("none"));
        });
    }
    ~DesksharePage() override {
        close();
        session->setDeskshareConnection(nullptr);
    }
    void open() {
        ctx.mediators().viewAdded(&view);
        opened = true;
    }
    // The flag makes this repeatable: a test may close the page itself and the destructor calls it
    // again.
    void close() {
        if (opened) ctx.mediators().viewRemoved(&view);
        opened = false;
    }
    // The streaming flag comes last because raising it makes an open page start its player at
    // once, with the size and stream id the link has at that moment.
    void share(IDeskshareConnection& link, const QString& streamId, double w, double h) {
        link.setStreamWidth(w);
        link.setStreamHeight(h);
        link.setStreamId(streamId);
        link.setIsStreaming(true);
    }
    bool opened = false;
};

}  // namespace

TEST_F(DesksharePage, PlaysWhileAScreenIsSharedAndShowsTheMessageOtherwise) {
    // Both buttons start in the opposite state to the one expected, so the checks below show that
    // opening the page sets them.
    parts->backBtn().setVisible(true);
    parts->profileBtn().setVisible(false);
    runtime->runtime = QStringLiteral("IOS 17.2");
    open();
    // Nothing shared yet: the message, and no player.
    EXPECT_TRUE(view.message.shows());
    EXPECT_TRUE(view.log.isEmpty());
    EXPECT_EQ(parts->pageName().text(), QStringLiteral("Shared desktop"));
    EXPECT_FALSE(parts->backBtn().visible());
    EXPECT_TRUE(parts->profileBtn().visible());
    EXPECT_EQ(view.runtimeVersion, QStringLiteral("IOS 17.2"));

    screen->mouseLocationChangedSignal().dispatch(1, 1);  // nothing plays: nothing to place
    share(*screen, QStringLiteral("scr-1"), 1280, 720);
    EXPECT_FALSE(view.message.shows());
    EXPECT_EQ(view.connection, screen->connection());
    screen->mouseLocationChangedSignal().dispatch(10, 20);
    // The same share announced again restarts the player.
    screen->setIsStreaming(true);
    screen->setIsStreaming(false);
    EXPECT_TRUE(view.message.shows());
    screen->mouseLocationChangedSignal().dispatch(30, 40);  // no longer followed
    // Raising the flag a second time gives the "stop" and second "start", and lowering it gives
    // the last "stop". The pointer moves sent before the share and after it leave no entry.
    EXPECT_EQ(view.log, (QStringList{"start scr-1 1280x720", "pointer 10,20", "stop", "start scr-1 1280x720", "stop"}));
}

TEST_F(DesksharePage, OpeningDuringAShareStartsItsPlayerAndLeavingClosesIt) {
    share(*screen, QStringLiteral("scr-9"), 800, 600);
    open();
    EXPECT_FALSE(view.message.shows());
    screen->mouseLocationChangedSignal().dispatch(5, 6);
    // The share is still on here, so the "stop" in the log comes from leaving the page and not
    // from the link.
    close();
    EXPECT_FALSE(view.playing);
    // The closed page follows nothing any more.
    screen->setIsStreaming(true);
    screen->mouseLocationChangedSignal().dispatch(7, 8);
    EXPECT_EQ(view.log, (QStringList{"start scr-9 800x600", "pointer 5,6", "stop"}));
}

TEST_F(DesksharePage, StreamNameByServerVersion) {
    struct Row {
        const char* version;
        bool deskshare;  // which link the join stored
        const char* stream;
    };
    // share() gives each link the stream id scr-1, yet the 0.9 and 1.0 rows expect the room name.
    // Version 1.1 and an empty version expect the id itself.
    const std::vector<Row> rows = {
        {"0.9", true, "r-183f"}, {"1.0", true, "r-183f"}, {"1.1", false, "scr-1"}, {"", false, "scr-1"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.version);
        view.log.clear();
        session->setVersion(QString::fromLatin1(row.version));
        // The cast gives both branches of the conditional one common type. The reference and the
        // pointer stored on the next line lead to the same link, so share() acts on the one the
        // page follows.
        IDeskshareConnection& link = row.deskshare ? static_cast<IDeskshareConnection&>(*desk) : *screen;
        session->setDeskshareConnection(row.deskshare ? std::shared_ptr<IDeskshareConnection>(desk) : screen);
        open();
        share(link, QStringLiteral("scr-1"), 1024, 768);
        close();
        // The links are reused by later rows. Left streaming, this one would start a player as
        // soon as the next page opens, before share() has set anything. It is lowered after
        // close(), so nothing more reaches the log.
        link.setIsStreaming(false);
        // value(0) yields a null string for an empty log, so a player that never started fails the
        // comparison instead of reading past the end.
        EXPECT_EQ(view.log.value(0), QStringLiteral("start %1 1024x768").arg(QString::fromLatin1(row.stream)));
    }
}

TEST_F(DesksharePage, AResizeRebuildsThePageOnlyWhileItIsOnTop) {
    // A page below is needed for the pop to report "participants" as the new top. The rebuild is a
    // pop followed by a push of the same page.
    ui->pushPage(QStringLiteral("participants"));
    ui->pushPage(QStringLiteral("Deskshare"));
    open();
    changes.clear();
    parts->stageResizeSignal().dispatch();
    EXPECT_EQ(changes, (QStringList{"pop:participants", "push:Deskshare"}));
    changes.clear();
    // The desk-share page stays open under the chat and its mediator still hears the resize, but
    // replacing the top page now would throw the chat away.
    ui->pushPage(QStringLiteral("chat"));
    changes.clear();
    parts->stageResizeSignal().dispatch();
    EXPECT_TRUE(changes.isEmpty());
}

// A location in stream pixels is divided by the scale, added to the surface's corner and held
// within the picture. For "inside", 200 / 2 + 40 = 140 and 300 / 2 + 60 = 210. For "below the
// picture", 2000 / 2 = 1000 is cut to the height of 400, giving 460.
TEST(DesksharePointer, PlacementOverTheFittedPicture) {
    struct Row {
        const char* what;
        QRectF surface;
        // The height of the box the picture was fitted into. A surface just as high takes its
        // scale from the heights; a lower one, such as 202.5 in 500, takes it from the widths.
        double box;
        double w, h;
        double x, y;
        std::optional<QPointF> at;
    };
    // Ordered comparisons with NaN are false, so a check such as w <= 0 does not catch it. The
    // rows using it expect no position, for a size and for a location alike.
    const double nan = std::nan("");
    const std::vector<Row> rows = {
        // The picture fills the box's height (400) for a stream 800 high: the scale is 2.
        {"left of the picture", {40, 60, 533.33, 400}, 400, 1066.67, 800, -5, 100, QPointF(40, 110)},
        {"below the picture", {40, 60, 533.33, 400}, 400, 1066.67, 800, 10, 2000, QPointF(45, 460)},
        {"inside", {40, 60, 533.33, 400}, 400, 1066.67, 800, 200, 300, QPointF(140, 210)},
        {"at the origin", {40, 60, 533.33, 400}, 400, 1066.67, 800, 0, 0, QPointF(40, 60)},
        // The picture fills the box's width (360 of a box 500 high): the scale is 1280 / 360.
        {"width fills", {0, 200, 360, 202.5}, 500, 1280, 720, 640, 360, QPointF(180, 301.25)},
        {"right of the picture",
         {0, 200, 360, 202.5},
         500,
         1280,
         720,
         5000,
         10,
         QPointF(360, 200 + 10 / (1280.0 / 360))},
        {"a stream width of 0", {0, 200, 360, 202.5}, 500, 0, 720, 10, 10, std::nullopt},
        {"a stream height of 0", {40, 60, 533.33, 400}, 400, 1066.67, 0, 10, 10, std::nullopt},
        {"a size that is no number", {40, 60, 533.33, 400}, 400, nan, 800, 10, 10, std::nullopt},
        {"no picture", {0, 0, 0, 0}, 400, 800, 600, 10, 10, std::nullopt},
        {"a location that is no number", {40, 60, 533.33, 400}, 400, 1066.67, 800, nan, 10, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const auto at = DesksharePointer::place(row.surface, row.box, row.w, row.h, row.x, row.y);
        ASSERT_EQ(at.has_value(), row.at.has_value());
        // Both are empty here, since the assertion above has already compared them, so there is no
        // point to read.
        if (!at) continue;
        // The tolerance tells the two scales apart. The widths, being rounded, give 1066.67 /
        // 533.33 = 2.00002, which would put "inside" about 0.0014 too high, far outside 1e-6.
        EXPECT_NEAR(at->x(), row.at->x(), 1e-6);
        EXPECT_NEAR(at->y(), row.at->y(), 1e-6);
    }
}
