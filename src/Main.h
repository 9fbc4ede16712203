#pragma once
// The application root: builds the context before any view exists, installs the silent logger,
// the runtime and the locale chain, loads the shell, and once the application is complete keeps
// the screen awake and re-targets the profile button on every stage resize.

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

#include "core/camera/ICameraDevices.h"
#include "core/runtime/ILocalNotifications.h"
#include "core/runtime/IRuntime.h"
#include "qv/di/Context.h"

class InvocationChannel;
class QQmlApplicationEngine;
class QQuickWindow;
class MainParts;
class ResourceManager;

class Main : public QObject {
    Q_OBJECT

public:
    explicit Main(QObject* parent = nullptr);
    ~Main() override;

    // The runtime the root runs on; the device's own (QtRuntime) unless a test chooses another
    // before start().
    template <class R>
    void useRuntime() {
        mapRuntime_ = [](qv::di::Injector& in) { in.mapShared<IRuntime, R>(); };
    }
    // The local notifications: the desktop's notification service unless a test chooses
    // another before start().
    template <class N>
    void useNotifications() {
        mapNotifications_ = [](qv::di::Injector& in) { in.mapShared<ILocalNotifications, N>(); };
    }
    // The cameras: the device's (the test pattern where it has none) unless a test chooses
    // others before start().
    template <class D>
    void useCameras() {
        mapCameras_ = [](qv::di::Injector& in) { in.mapShared<ICameraDevices, D>(); };
    }

    // Context, logging, soft-keyboard resizing and locales, in that order; then the shell's
    // layout; then the application is complete.
    void start();

    qv::di::Context& context() { return *context_; }
    QQuickWindow* window() const;
    QQmlApplicationEngine* engine() const { return engine_.get(); }
    const QStringList& localeChain() const { return localeChain_; }
    std::shared_ptr<IRuntime> runtime() const { return runtime_; }
    MainParts& parts() const { return *parts_; }

    bool isTabletLandscape() const;

    // Join links handed over by later launches reach the runtime as invocations, while the
    // channel listens (it must outlive the root's use of it). False when another client listens
    // there, or the runtime is not the device's.
    bool acceptInvocations(InvocationChannel& channel);

    // The supported locales ordered by the device's preferred languages, "en_US" as fallback.
    static QStringList orderLocales(const QStringList& preferredLanguages);

private:
    void preinitializeHandler();
    void setupContext();
    void setupLogger();
    void setupLocales();
    void setupLayoutDefaults();
    void applicationCompleteHandler();
    void stageOrientationChangingHandler();

    std::function<void(qv::di::Injector&)> mapRuntime_;
    std::function<void(qv::di::Injector&)> mapNotifications_;
    std::function<void(qv::di::Injector&)> mapCameras_;
    std::unique_ptr<qv::di::Context> context_;
    std::shared_ptr<IRuntime> runtime_;
    std::shared_ptr<MainParts> parts_;
    std::shared_ptr<ResourceManager> resources_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QStringList localeChain_;
};
