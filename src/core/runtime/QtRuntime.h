#pragma once
// The runtime on a Qt platform (Linux desktop and devices): the application's own arguments and
// state changes, the back key (Qt's Back key, and Escape where a desktop keyboard has no back
// key), the primary screen, the system's languages, and the session's screen saver for the idle
// mode.
//
// QV_SCREEN_DPI in the environment overrides the screen's dpi, so that a desktop window can be
// tried as a phone or as a tablet.

#include <QObject>
#include <optional>

#include "core/runtime/IRuntime.h"

class QtRuntime : public QObject, public IRuntime {
    Q_OBJECT

public:
    QtRuntime();
    ~QtRuntime() override;

    InvokeSignal& invokeSignal() override { return invoke_; }
    ActivateSignal& activateSignal() override { return activate_; }
    DeactivateSignal& deactivateSignal() override { return deactivate_; }
    BackKeySignal& backKeySignal() override { return backKey_; }

    QStringList invocationArguments() const override { return arguments_; }
    SystemIdleMode systemIdleMode() const override { return idleMode_; }
    void setSystemIdleMode(SystemIdleMode mode) override;
    double screenDpi() const override;
    QSize screenSize() const override;
    int cameraCount() const override;
    QStringList preferredLanguages() const override;
    QString language() const override;
    QString applicationName() const override;
    QString applicationVersion() const override;
    QString runtimeVersion() const override;
    bool openUrl(const QUrl& address) override;
    void quit() override;

    // A later invocation, such as a join link handed over by a second launch.
    void invokeWith(const QStringList& arguments) {
        arguments_ = arguments;
        invoke_.dispatch(arguments_);
    }

    // The override of QV_SCREEN_DPI, when it holds a positive number.
    static std::optional<double> dpiOverride();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void inhibitScreenSaver();
    void releaseScreenSaver();

    QStringList arguments_;
    SystemIdleMode idleMode_ = SystemIdleMode::Normal;
    // The screen saver's cookie while it is inhibited; 0 when it is not (or there is none).
    uint inhibitCookie_ = 0;
    bool inhibitPending_ = false;
    InvokeSignal invoke_;
    ActivateSignal activate_;
    DeactivateSignal deactivate_;
    BackKeySignal backKey_;
};
