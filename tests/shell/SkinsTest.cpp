// The skins as the root's engine makes them: their named parts, their states, and what the
// states change.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "Main.h"
#include "core/runtime/FakeRuntime.h"

namespace {

// One Main, with its engine and window, is shared by the whole suite. What a test makes in that
// window is deleted again in TearDown, so no test sees or presses another's items.
struct Skins : ::testing::Test {
    static inline Main* root = nullptr;
    static void SetUpTestSuite() {
        root = new Main;
        // The runtime is chosen before start(), so that start() already runs on the fake one.
        root->useRuntime<FakeRuntime>();
        root->start();
    }
    static void TearDownTestSuite() {
        delete root;
        root = nullptr;
    }

    // Made inside the root's window, so that it is laid out, drawn and can be pressed.
    QQuickItem* make(const QString& body) {
        QQmlComponent c(root->engine());
        c.setData(("import QtQuick\nimport QtQuick.Controls\nimport Quorvia\n" + body).toUtf8(),
                  QUrl("qrc:/skin-test.qml"));
        // create() gives null when the QML does not compile. The failure is then recorded with the
        // engine's text, the cast of null stays null, and the caller gets nullptr, so callers
        // assert on the result before using it.
        QObject* o = c.create();
        EXPECT_NE(o, nullptr) << c.errorString().toStdString();
        auto* item = qobject_cast<QQuickItem*>(o);
        if (!item) return nullptr;
        // Two different parents: the parent item puts it in the scene, where it is drawn and gets
        // mouse events, and the object parent ties its lifetime to the window's content.
        item->setParentItem(root->window()->contentItem());
        item->setParent(root->window()->contentItem());
        // Above siblings with a lower z, which would otherwise cover the item and take the
        // presses.
        item->setZ(100);
        made.push_back(item);
        return item;
    }
    // Runs after each test and before TearDownTestSuite, so the items go while their window still
    // lives. gtest builds a new fixture object for each test, so `made` need not be cleared.
    void TearDown() override {
        for (auto* i : made) delete i;
    }
    // Gives null when the host has no "skinItem" or it holds no item.
    static QQuickItem* skinOf(QQuickItem* host) { return host->property("skinItem").value<QQuickItem*>(); }
    // Keeps the order in which the skin declares its states, so comparing the result with a list
    // checks the order as well as the names. An object without a "states" list gives an empty
    // result.
    static QStringList stateNames(QObject* skin) {
        QStringList names;
        QQmlListReference states(skin, "states");
        for (qsizetype i = 0; i < states.count(); ++i) names << states.at(i)->property("name").toString();
        return names;
    }
    // Looks through the whole tree of child objects for an objectName, not a QML id. The skin must
    // not be null; a missing part gives null.
    static QObject* part(QObject* skin, const char* name) { return skin->findChild<QObject*>(name); }
    // Presses the middle of the item, mapped to the scene because QTest takes window coordinates:
    // an 80 by 50 item at the origin is pressed at (40, 25). Pair it with release(), or the button
    // stays down.
    void press(QQuickItem* item) {
        QTest::mousePress(root->window(), Qt::LeftButton, {},
                          item->mapToScene(item->boundingRect().center()).toPoint());
    }
    void release(QQuickItem* item) {
        QTest::mouseRelease(root->window(), Qt::LeftButton, {},
                            item->mapToScene(item->boundingRect().center()).toPoint());
    }

    std::vector<QQuickItem*> made;
};

// Listed in the order of declaration, since stateNames() keeps it.
const QStringList kButtonStates = {"disabled", "down", "over", "up"};
const QStringList kImageStates = {"disabled", "invalid", "ready", "loading", "uninitialized"};

}  // namespace

TEST_F(Skins, NamedPartsAndStates) {
    const struct {
        const char* skin;
        QString qml;  // the host wearing the skin, or the skin itself for containers and images
        // True when the skin is read from the host's skinItem; false when the made item is taken
        // as the skin.
        bool hosted;
        QStringList parts;
        QStringList states;
    } rows[] = {
        {"NavigationButtonSkin",
         "NavigationButton { width: 60; height: 50; skin: NavigationButtonSkin {} }",
         true,
         {"image", "notification"},
         kButtonStates},
        {"TopButtonSkin",
         "NavigationButton { width: 50; height: 50; skin: TopButtonSkin {} }",
         true,
         {},
         kButtonStates},
        {"TopToolBarSkin",
         "TopToolBarSkin { width: 300; height: 56 }",
         false,
         {"contentGroup"},
         {"disabled", "normal"}},
        {"PushToTalkBtnSkin",
         "NavigationButton { width: 96; height: 96; skin: PushToTalkBtnSkin {} }",
         true,
         {"ellipse", "micIcon"},
         kButtonStates},
        {"VideoAudioSettingsBtnSkin",
         "NavigationButton { width: 300; height: 56; label: \"Audio\"; skin: VideoAudioSettingsBtnSkin {} }",
         true,
         {"iconImage", "labelDisplay"},
         kButtonStates},
        {"UserSettingsParticipantBtnSkin",
         "NavigationButton { width: 300; height: 48; skin: UserSettingsParticipantBtnSkin {} }",
         true,
         {"labelDisplay"},
         kButtonStates},
        {"SendMsgBtnSkin",
         "NavigationButton { width: 48; height: 48; skin: SendMsgBtnSkin {} }",
         true,
         {},
         kButtonStates},
        {"GuestResponseBtnSkin",
         "NavigationButton { width: 40; height: 40; skin: GuestResponseBtnSkin {} }",
         true,
         {},
         kButtonStates},
        {"NewMessagesButtonSkin",
         "NavigationButton { label: \"3\"; skin: NewMessagesButtonSkin {} }",
         true,
         {"labelDisplay"},
         kButtonStates},
        {"ProfileViewContainerSkin",
         "ProfileViewContainerSkin { width: 300; height: 200 }",
         false,
         {"contentGroup"},
         {"normal", "disabled"}},
        {"IconSkin", "IconSkin { styleName: \"iconStyle micIconStyle\" }", false, {"imageDisplay"}, kImageStates},
        {"QVALogoSkin", "QVALogoSkin {}", false, {"imageDisplay"}, kImageStates},
        {"RadioButtonSkin",
         "RadioButton { id: r; text: \"One\"; indicator: null; contentItem: RadioButtonSkin { hostComponent: r } }",
         false,
         {},
         {"up", "over", "down", "disabled", "upAndSelected", "overAndSelected", "downAndSelected",
          "disabledAndSelected"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.skin);
        // This local hides the fixture's list of the same name; make() has already put the item in
        // that list for deletion.
        QQuickItem* made = make(row.qml);
        // A fatal check leaves the whole test, so the rows after a broken one are not tried.
        ASSERT_NE(made, nullptr);
        QObject* skin = row.hosted ? skinOf(made) : made;
        // A RadioButton wears its skin as its contentItem and not as a skinItem, so its row is not
        // hosted and the skin is fetched here instead.
        if (QString(row.skin) == "RadioButtonSkin") skin = made->property("contentItem").value<QObject*>();
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(stateNames(skin), row.states);
        for (const QString& p : row.parts) EXPECT_NE(part(skin, p.toUtf8().constData()), nullptr) << p.toStdString();
    }
}

TEST_F(Skins, ButtonSkinsFollowTheirHostsState) {
    QQuickItem* host =
        make("NavigationButton { width: 80; height: 50; icon: \"ic_mic_black_32dip\"; skin: NavigationButtonSkin {} }");
    ASSERT_NE(host, nullptr);
    QObject* skin = skinOf(host);
    QObject* background = part(skin, "background");
    QObject* badge = part(skin, "notification");
    ASSERT_TRUE(background && badge);
    EXPECT_EQ(skin->property("state").toString(), "up");
    EXPECT_EQ(part(skin, "image")->property("status").toInt(), 1);  // the host's picture is drawn
    // Remembered before the press, so that the check after the release needs no fixed colour.
    const QColor normal = background->property("color").value<QColor>();

    badge->setProperty("visible", true);  // the bottom menu shows the badge
    press(host);
    EXPECT_EQ(skin->property("state").toString(), "down");
    EXPECT_EQ(background->property("color").value<QColor>(), skin->property("pressedColor").value<QColor>());
    EXPECT_TRUE(badge->property("visible").toBool());  // a pressed button keeps its badge
    release(host);
    // The pointer still rests on the button after the release, so "over" is as good as "up" here;
    // the background must be the normal one either way.
    EXPECT_NE(skin->property("state").toString(), "down");
    EXPECT_EQ(background->property("color").value<QColor>(), normal);
    host->setEnabled(false);
    EXPECT_EQ(skin->property("state").toString(), "disabled");
    EXPECT_TRUE(badge->property("visible").toBool());
}

TEST_F(Skins, PushToTalkDisabledShowsTheMicrophoneOffIconAndComesBack) {
    QQuickItem* host = make("NavigationButton { width: 96; height: 96; skin: PushToTalkBtnSkin {} }");
    ASSERT_NE(host, nullptr);
    QObject* skin = skinOf(host);
    QObject* ellipse = part(skin, "ellipse");
    QObject* micIcon = part(skin, "micIcon");
    EXPECT_EQ(micIcon->property("styleName").toString(), "iconStyle micIconStyle");
    const QColor normal = ellipse->property("color").value<QColor>();

    host->setEnabled(false);  // the bottom menu disables it while the user is muted
    EXPECT_EQ(micIcon->property("styleName").toString(), "iconStyle micOffIconStyle");
    // Searched from micIcon and not from the skin: the picture belongs to the nested icon, which
    // must have turned the new style name into a new picture.
    EXPECT_EQ(part(micIcon, "imageDisplay")->property("name").toString(), "ic_mic_off_black_32dip");
    EXPECT_EQ(ellipse->property("color").value<QColor>(), skin->property("ellipseDisabledColor").value<QColor>());
    // Enabling again must undo both changes, the icon's style and the ellipse's colour.
    host->setEnabled(true);
    EXPECT_EQ(micIcon->property("styleName").toString(), "iconStyle micIconStyle");
    EXPECT_EQ(ellipse->property("color").value<QColor>(), normal);
}

TEST_F(Skins, IconImagesTakeTheirPictureFromTheStyleName) {
    QQuickItem* icon = make("IconSkin { styleName: \"iconStyle micIconStyle\" }");
    ASSERT_NE(icon, nullptr);
    QObject* display = part(icon, "imageDisplay");
    EXPECT_EQ(display->property("name").toString(), "ic_mic_black_32dip");
    // Read with no wait, so the picture has to be loaded by the time make() returns.
    EXPECT_EQ(icon->property("state").toString(), "ready");
    icon->setProperty("styleName", "iconStyle speakingMicIconStyle");
    EXPECT_EQ(display->property("name").toString(), "ic_volume_up_black_32dip");
    // No picture: no loading indicator, no broken-image picture, only imageDisplay.
    icon->setProperty("styleName", "iconStyle");
    EXPECT_EQ(icon->property("state").toString(), "uninitialized");
    EXPECT_EQ(icon->childItems().size(), 1);
}

TEST_F(Skins, MicrophoneButtonSkinDrawsItsBackgroundImageStyle) {
    // The host declares the two states itself. Only "muted" changes backgroundImage, so leaving it
    // restores the first picture, and the skin has to follow the host's property both ways.
    QQuickItem* mic = make(
        "MicButton { id: m; width: 48; height: 48; skin: TopButtonSkin {}\n"
        "  backgroundImage: \"ic_mic_black_32dip\"; mutedBackgroundImage: \"ic_mic_off_black_32dip\"\n"
        "  states: [State { name: \"muted\"; PropertyChanges { target: m; backgroundImage: m.mutedBackgroundImage } },"
        " State { name: \"unmuted\" }] }");
    ASSERT_NE(mic, nullptr);
    QObject* picture = part(skinOf(mic), "picture");
    EXPECT_EQ(picture->property("name").toString(), "ic_mic_black_32dip");
    // Only the property is set; the button must move to the matching state by itself.
    mic->setProperty("muted", true);
    EXPECT_EQ(mic->state(), "muted");
    EXPECT_EQ(picture->property("name").toString(), "ic_mic_off_black_32dip");
    mic->setProperty("muted", false);
    EXPECT_EQ(mic->state(), "unmuted");
    EXPECT_EQ(picture->property("name").toString(), "ic_mic_black_32dip");
}

TEST_F(Skins, RadioButtonShowsTheDotWhenSelected) {
    // The control's own indicator is taken away, which leaves the skin to draw the dot.
    // hostComponent is where the skin reads the button's text and state from.
    QQuickItem* radio = make(
        "RadioButton { id: r; text: \"One\"; indicator: null; contentItem: RadioButtonSkin { hostComponent: r } }");
    ASSERT_NE(radio, nullptr);
    auto* skin = radio->property("contentItem").value<QQuickItem*>();
    QObject* dot = part(skin, "dot");
    EXPECT_EQ(skin->state(), "up");
    EXPECT_FALSE(dot->property("visible").toBool());
    radio->setProperty("checked", true);
    EXPECT_EQ(skin->state(), "upAndSelected");
    EXPECT_TRUE(dot->property("visible").toBool());
    // Disabling keeps the selection, so the state is "disabledAndSelected" and not plain
    // "disabled".
    radio->setEnabled(false);
    EXPECT_EQ(skin->state(), "disabledAndSelected");
    EXPECT_DOUBLE_EQ(skin->opacity(), 0.5);
    EXPECT_EQ(part(skin, "labelDisplay")->property("text").toString(), "One");
}
