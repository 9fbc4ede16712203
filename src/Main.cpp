/*
 * Runs the program's start-up and shutdown around one context and one QML engine. start() wires
 * and starts the context, takes the runtime, the parts and the texts out of it, sets the locale
 * chain, and only then creates the engine and loads the shell. The shell's views find those
 * objects through the singletons and the view registry, so both are filled before the load. Once a
 * window exists, the root keeps the screen awake and listens for stage resizes. The destructor
 * undoes this from the views inwards.
 */
#include "Main.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "Configurations.h"
#include "core/VideoProfile.h"
#include "core/camera/QtCameraDevices.h"
#include "core/resources/ResourceManager.h"
#include "core/runtime/DesktopNotifications.h"
#include "core/runtime/InvocationChannel.h"
#include "core/runtime/QtAudioDevices.h"
#include "core/runtime/QtRuntime.h"
#include "core/shell/MainParts.h"
#include "core/slides/SwfSlideRenderer.h"
#include "core/view/ViewRegistry.h"
#include "util/QuorviaLoggerFactory.h"
#include "view/navigation/pages/PagesENUM.h"
#include "view/shell/RootSingletons.h"
#include "view/skins/IconImage.h"

// Qt's build tooling generates this function for the QML module and offers no header for it, hence
// the declaration by hand.
extern void qml_register_types_Quorvia();

// The three mappings are only stored here and run in setupContext(), which is why useRuntime(),
// useNotifications() and useCameras() can still replace them until start().
Main::Main(QObject* parent)
    : QObject(parent),
      mapRuntime_([](qv::di::Injector& in) { in.mapShared<IRuntime, QtRuntime>(); }),
      mapNotifications_([](qv::di::Injector& in) { in.mapShared<ILocalNotifications, DesktopNotifications>(); }),
      mapCameras_([](qv::di::Injector& in) { in.mapShared<ICameraDevices, QtCameraDevices>(); }),
      context_(std::make_unique<qv::di::Context>()) {}

// parts_ is null when start() never ran or failed early, so there may be no resize handler to
// remove.
Main::~Main() {
    if (parts_) parts_->stageResizeSignal().remove(this, &Main::stageOrientationChangingHandler);
    // Views go before the context, so that their mediators end while it still exists.
    engine_.reset();
    // The registry was given a plain pointer to the context's mediators; it is cleared here
    // because context_ is destroyed after this body ends.
    ViewRegistry::install(nullptr);
}

void Main::start() {
    preinitializeHandler();
    setupLayoutDefaults();
    // Types and singletons must be known to QML before load(), which resolves them while it builds
    // the shell.
    qml_register_types_Quorvia();
    engine_ = std::make_unique<QQmlApplicationEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The engine side gets a plain pointer to the parts; parts_ keeps them alive until the engine
    // has been reset.
    RootSingletons::provide(engine_.get(), parts_.get(), resources_);
    IconImage::setDefaultDensityClass(parts_->runtimeDPI());
    engine_->load(QUrl(QStringLiteral("qrc:/qt/qml/Quorvia/MainShell.qml")));
    // A local load has finished when it returns, so a missing window means that the shell failed
    // to load, and the completion step is skipped.
    if (window()) applicationCompleteHandler();
}

// Null before start(), after a failed load, or when the first root object is not a window.
QQuickWindow* Main::window() const {
    if (!engine_ || engine_->rootObjects().isEmpty()) return nullptr;
    return qobject_cast<QQuickWindow*>(engine_->rootObjects().first());
}

// The runtime is checked before the channel is opened, so a call before start() or with a replaced
// runtime returns false without listening.
bool Main::acceptInvocations(InvocationChannel& channel) {
    auto device = std::dynamic_pointer_cast<QtRuntime>(runtime_);
    if (!device || !channel.listen()) return false;
    // With this root as the receiver, Qt drops the connection when the root is destroyed; the
    // lambda shares ownership of the runtime until then.
    QObject::connect(&channel, &InvocationChannel::linkReceived, this,
                     [device](const QString& link) { device->invokeWith({link}); });
    return true;
}

bool Main::isTabletLandscape() const { return parts_->isTabletLandscape(); }

void Main::preinitializeHandler() {
    setupContext();
    setupLogger();
    // Soft-keyboard resizing lies in the layout: the shell ends where the keyboard begins.
    setupLocales();
}

void Main::setupContext() {
    installConfigurations(*context_);
    // Before start(), so that the start-up check makes and probes the device's runtime, its
    // notifications and the slide renderer with the rest of the wiring.
    mapRuntime_(context_->injector());
    // These mappings follow the installed configurations and precede start().
    mapNotifications_(context_->injector());
    mapCameras_(context_->injector());
    context_->injector().mapShared<ISlideRendererFactory, SwfSlideRendererFactory>();
    context_->injector().mapShared<qv::audio::IAudioDevices, QtAudioDevices>();
    context_->start();
    runtime_ = context_->injector().get<IRuntime>();
    parts_ = std::dynamic_pointer_cast<MainParts>(context_->injector().get<IMain>());
    resources_ = std::dynamic_pointer_cast<ResourceManager>(context_->injector().get<IResourceManager>());
    // The injector hands out interfaces, but the root needs members of the concrete classes;
    // another mapping stops the start-up here rather than leaving a null pointer for later.
    if (!parts_ || !resources_) throw qv::di::ContextError("the root's parts or texts are mapped to other classes");
    // The root is the context's view: every view item that appears in its window gets its
    // mediator from here on.
    ViewRegistry::install(&context_->mediators());
    context_->setLogLevel(qv::di::LogLevel::Warn);
}

void Main::setupLogger() {
    qv::log::setLoggerFactory(std::make_shared<QuorviaLoggerFactory>());
    qv::log::getLogger(QStringLiteral("org.quorvia"))->info(QStringLiteral("Logger on"));
}

// Needs the runtime and the texts from setupContext(), and must come before setupLayoutDefaults(),
// which reads the shell's title from the loaded bundle.
void Main::setupLocales() {
    localeChain_ = orderLocales(runtime_->preferredLanguages());
    resources_->setLocaleChain(localeChain_);
    // Camera profiles carry their own names per locale, outside the resource bundle.
    VideoProfile::setUiLocaleChain(localeChain_);
    resources_->loadBundle(ResourceManager::kBundleFolder);
}

void Main::setupLayoutDefaults() {
    parts_->pageName().setText(resources_->getString(ResourceManager::kBundle, QStringLiteral("shell.title")));
    parts_->backBtn().setNavigateTo({PagesENUM::LAST});
    parts_->profileBtn().setNavigateTo({PagesENUM::PROFILE});
}

void Main::applicationCompleteHandler() {
    runtime_->setSystemIdleMode(SystemIdleMode::KeepAwake);
    parts_->stageResizeSignal().add(this, &Main::stageOrientationChangingHandler);
}

// The target is chosen afresh at each resize: a tablet turned to landscape gets SPLITSETTINGS, and
// turning it back restores PROFILE.
void Main::stageOrientationChangingHandler() {
    parts_->profileBtn().setNavigateTo({isTabletLandscape() ? PagesENUM::SPLITSETTINGS : PagesENUM::PROFILE});
}

QStringList Main::orderLocales(const QStringList& preferredLanguages) {
    return ResourceManager::orderLocales(ResourceManager::kSupportedLocales, preferredLanguages,
                                         ResourceManager::kFallbackLocale);
}
