// What the composition root decides before the context starts: the runtime it runs on, and the
// locale chain that everything showing text follows.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "Configurations.h"
#include "Main.h"
#include "core/VideoProfile.h"
#include "core/VideoProfileManager.h"
#include "core/camera/QtCameraDevices.h"
#include "core/runtime/FakeRuntime.h"
#include "core/runtime/QtAudioDevices.h"
#include "core/slides/SwfSlideRenderer.h"
#include "model/presentation/ISlideRendererFactory.h"
#include "qv/audio/AudioDevices.h"
#include "qv/di/Errors.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

std::string startFailure(const std::function<void()>& start) {
    try {
        start();
    } catch (const qv::di::ContextError& e) {
        return e.what();
    }
    return "started";
}

struct Unmapped {};
// A runtime that needs a collaborator nobody maps: the start-up check must see it.
struct NeedyRuntime : FakeRuntime {
    void inject(qv::di::Injector& in) { in.get<Unmapped>(); }
};

template <const char* Languages>
struct DeviceIn : FakeRuntime {
    DeviceIn() { languages = QString::fromLatin1(Languages).split(QLatin1Char(','), Qt::SkipEmptyParts); }
};
constexpr char kBrazil[] = "pt-BR,en-US";
constexpr char kPortugal[] = "de-DE,pt-PT";
constexpr char kUs[] = "en-US";
constexpr char kFrance[] = "fr-FR";

}  // namespace

TEST(RootWiring, AContextWithoutAChosenRuntimeDoesNotStart) {
    qv::di::Context ctx;
    installConfigurations(ctx);
    EXPECT_NE(startFailure([&] { ctx.start(); }).find("needs IRuntime, which nothing maps"), std::string::npos);
}

TEST(RootWiring, TheRootsRuntimeIsCheckedAtStartUpLikeEveryOtherClass) {
    Main root;
    root.useRuntime<NeedyRuntime>();
    EXPECT_NE(startFailure([&] { root.start(); }).find("NeedyRuntime needs Unmapped, which nothing maps"),
              std::string::npos);
}

// The wiring's defaults for a context without a display or devices give way to what the root
// maps: its slide renderer, cameras and audio devices are the ones the pages and links get.
TEST(RootWiring, TheRootsDevicesAndRendererOutliveTheWiringsDefaults) {
    Main root;
    root.useRuntime<FakeRuntime>();
    ASSERT_NO_THROW(root.start());
    auto& in = root.context().injector();
    EXPECT_NE(std::dynamic_pointer_cast<SwfSlideRendererFactory>(in.get<ISlideRendererFactory>()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<QtAudioDevices>(in.get<qv::audio::IAudioDevices>()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<QtCameraDevices>(in.get<ICameraDevices>()), nullptr);
    QCoreApplication::processEvents();
}

TEST(RootLocale, ProfileNamesFollowTheDevicesLanguages) {
    VideoProfileManager profiles;
    ASSERT_TRUE(profiles.parseProfilesXml(R"(<profiles fallbackLocale="en_US">
      <profile id="low" default="true"><locale><en_US>Low</en_US><pt_BR>Baixa</pt_BR></locale></profile>
      <profile id="high"><locale><en_US>High</en_US></locale></profile></profiles>)"));
    const struct {
        const char* device;
        std::function<void(Main&)> choose;
        QString low, high;
    } rows[] = {
        {"Brazil", [](Main& m) { m.useRuntime<DeviceIn<kBrazil>>(); }, "Baixa", "High"},
        {"Portugal after German", [](Main& m) { m.useRuntime<DeviceIn<kPortugal>>(); }, "Baixa", "High"},
        {"United States", [](Main& m) { m.useRuntime<DeviceIn<kUs>>(); }, "Low", "High"},
        {"France: the fallback", [](Main& m) { m.useRuntime<DeviceIn<kFrance>>(); }, "Low", "High"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.device);
        Main root;
        row.choose(root);
        ASSERT_NO_THROW(root.start());
        ASSERT_NE(root.window(), nullptr);
        EXPECT_EQ(profiles.getVideoProfileById("low")->name(), row.low);
        EXPECT_EQ(profiles.getVideoProfileById("high")->name(), row.high);
        EXPECT_EQ(VideoProfile::uiLocaleChain(), root.localeChain());
        // The login page's join, which fails at once without a link, ends its run on the loop.
        QCoreApplication::processEvents();
    }
}
