/*
 * Connects the application object, the desktop's D-Bus services and the system settings to the
 * runtime interface. Application events arrive through an event filter and a state-change
 * connection made in the constructor, and go out as signals. The idle mode is kept here and
 * mirrored to the screen saver by an asynchronous call, whose cookie must be held to undo it. The
 * remaining queries read the system afresh at each call, so nothing is cached for them.
 */
#include "core/runtime/QtRuntime.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QScreen>
#include <QSysInfo>
#include <QTimer>
#include <QWindow>
#include <cmath>

namespace {
const QString kScreenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");

bool isBackKey(const QKeyEvent* e) { return e->key() == Qt::Key_Back || e->key() == Qt::Key_Escape; }
}  // namespace

// The application object must exist before this runs: without a GUI application no arguments are
// taken and no signals are connected.
QtRuntime::QtRuntime() {
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // Drops the program's own name, so the first entry is the first real argument.
        arguments_ = app->arguments().mid(1);
        app->installEventFilter(this);
        // The start is the first invocation; it is told once the event loop runs, when every
        // listener made at start-up is in place.
        QTimer::singleShot(0, this, [this] { invoke_.dispatch(arguments_); });
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
            // The merely inactive state, such as a window that lost the focus, dispatches neither
            // signal.
            if (s == Qt::ApplicationActive)
                activate_.dispatch();
            else if (s == Qt::ApplicationSuspended || s == Qt::ApplicationHidden)
                deactivate_.dispatch();
        });
    }
}

// Gives back an inhibition that is still held when the runtime goes away.
QtRuntime::~QtRuntime() { releaseScreenSaver(); }

bool QtRuntime::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && isBackKey(static_cast<QKeyEvent*>(event))) {
        // The application window gets a key event once through every object of its chain; take
        // it at the window alone, and keep it from closing the window or reaching a page.
        if (!qobject_cast<QWindow*>(watched)) return false;
        // With no listener the key keeps its default action.
        if (backKey_.numListeners() == 0) return false;
        event->accept();
        backKey_.dispatch();
        return true;
    }
    // The release is swallowed at the window as well, so that nothing behind it sees a release
    // whose press was taken. It dispatches nothing: one key stroke gives one signal per press
    // event.
    if (event->type() == QEvent::KeyRelease && isBackKey(static_cast<QKeyEvent*>(event)) && backKey_.numListeners() > 0)
        return qobject_cast<QWindow*>(watched) != nullptr;
    return false;
}

void QtRuntime::setSystemIdleMode(SystemIdleMode mode) {
    // Repeating the current mode sends nothing, so asking twice for KeepAwake does not inhibit
    // twice.
    if (mode == idleMode_) return;
    idleMode_ = mode;
    if (mode == SystemIdleMode::KeepAwake)
        inhibitScreenSaver();
    else
        releaseScreenSaver();
}

// Does nothing without a session bus or a screen saver service on it; the idle mode still reads
// KeepAwake then, as it records what was asked for.
void QtRuntime::inhibitScreenSaver() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()) return;
    if (!bus.interface()->isServiceRegistered(kScreenSaverService).value()) return;
    QDBusMessage call = QDBusMessage::createMethodCall(kScreenSaverService, kScreenSaverPath, kScreenSaverService,
                                                       QStringLiteral("Inhibit"));
    call << applicationName() << QStringLiteral("In a meeting");
    inhibitPending_ = true;
    // The watcher is a child of this object, and the handler is bound to it too, so no reply is
    // handled after destruction.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        QDBusPendingReply<uint> reply = *w;
        w->deleteLater();
        inhibitPending_ = false;
        // The cookie stays 0 after an error, which makes a later release a no-op.
        if (reply.isError()) return;
        inhibitCookie_ = reply.value();
        // Normal mode was asked for while the answer was on its way.
        if (idleMode_ != SystemIdleMode::KeepAwake) releaseScreenSaver();
    });
}

void QtRuntime::releaseScreenSaver() {
    // While the Inhibit reply is still pending there is no cookie yet; the reply handler calls
    // this again once it has one.
    if (inhibitCookie_ == 0) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(kScreenSaverService, kScreenSaverPath, kScreenSaverService,
                                                           QStringLiteral("UnInhibit"));
        call << inhibitCookie_;
        bus.asyncCall(call);
    }
    // Cleared even when the bus is gone, so the same cookie is not sent twice.
    inhibitCookie_ = 0;
}

std::optional<double> QtRuntime::dpiOverride() {
    bool ok = false;
    const double v = qEnvironmentVariable("QV_SCREEN_DPI").toDouble(&ok);
    // An unset variable, text that is no number, 0, a negative value, "inf" and "nan" all count as
    // no override.
    if (!ok || !std::isfinite(v) || v <= 0) return std::nullopt;
    return v;
}

// The override wins over the screen: with QV_SCREEN_DPI=320 the result is 320 on any display, even
// with no screen at all. Otherwise an unusable physical value becomes 0, the interface's mark for
// none reported.
double QtRuntime::screenDpi() const {
    if (auto o = dpiOverride()) return *o;
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return 0;
    const double dpi = s->physicalDotsPerInch();
    return std::isfinite(dpi) && dpi > 0 ? dpi : 0;
}

QSize QtRuntime::screenSize() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    // Without a screen this is an invalid size (-1 by -1), not 0 by 0.
    return s ? s->size() : QSize();
}

int QtRuntime::cameraCount() const {
    // Each capture device has one V4L2 node of index 0; its further nodes carry metadata.
    int n = 0;
    const QDir dir(QStringLiteral("/sys/class/video4linux"));
    // Two cameras with two nodes each list four folders, of which the two with index 0 are
    // counted. A missing folder lists nothing and gives 0, and a node whose index cannot be read
    // is skipped.
    for (const QString& node : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile index(dir.filePath(node + QStringLiteral("/index")));
        if (index.open(QIODevice::ReadOnly) && index.readAll().trimmed() == "0") ++n;
    }
    return n;
}

QStringList QtRuntime::preferredLanguages() const { return QLocale::system().uiLanguages(); }

// Written with an underscore, as in "pt_BR", whereas the preferred languages use a hyphen, as in
// "pt-BR".
QString QtRuntime::language() const { return QLocale::system().name(); }

QString QtRuntime::applicationName() const { return QCoreApplication::applicationName(); }

QString QtRuntime::applicationVersion() const { return QCoreApplication::applicationVersion(); }

QString QtRuntime::runtimeVersion() const {
    return QSysInfo::prettyProductName() + QStringLiteral(" / Qt ") + QString::fromLatin1(qVersion());
}

bool QtRuntime::openUrl(const QUrl& address) {
    // Addresses come from servers and from what the user typed: a file, a script or another
    // program's scheme must not be opened by them.
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty() || (scheme != "http" && scheme != "https")) return false;
    // True means the address was handed to the desktop, not that the page has loaded.
    return QDesktopServices::openUrl(address);
}

void QtRuntime::quit() { QCoreApplication::quit(); }
