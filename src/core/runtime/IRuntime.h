#pragma once
// The mobile application runtime the client runs on: what it is told by the device (invocation,
// activation, the back key, the screen, the preferred languages) and what it asks of it (idle
// mode, opening an address in the browser, quitting). The Qt implementation serves Linux; tests
// drive a fake.

#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "qv/signals/Signal.h"

enum class SystemIdleMode { Normal, KeepAwake };

// (invocation arguments)
class InvokeSignal : public qv::Signal<QStringList> {};
class ActivateSignal : public qv::Signal<> {};
class DeactivateSignal : public qv::Signal<> {};
// The hardware back key went down; the runtime has already kept it from its default action.
class BackKeySignal : public qv::Signal<> {};

class IRuntime {
public:
    virtual ~IRuntime() = default;

    virtual InvokeSignal& invokeSignal() = 0;
    virtual ActivateSignal& activateSignal() = 0;
    virtual DeactivateSignal& deactivateSignal() = 0;
    virtual BackKeySignal& backKeySignal() = 0;

    // The arguments of the last invocation (the first one: the program's own arguments).
    virtual QStringList invocationArguments() const = 0;

    virtual SystemIdleMode systemIdleMode() const = 0;
    virtual void setSystemIdleMode(SystemIdleMode mode) = 0;

    // Dots per inch of the main screen as the device reports them; 0 when it reports none.
    virtual double screenDpi() const = 0;
    virtual QSize screenSize() const = 0;
    // Device cameras that can capture video.
    virtual int cameraCount() const = 0;

    // Most preferred first, as the device gives them ("pt-BR", "en").
    virtual QStringList preferredLanguages() const = 0;
    virtual QString language() const = 0;

    virtual QString applicationName() const = 0;
    virtual QString applicationVersion() const = 0;
    // The runtime's own version text, e.g. "Linux 6.1 / Qt 6.4.2".
    virtual QString runtimeVersion() const = 0;

    // Opens a web address in the device's browser. Only http and https addresses are opened;
    // returns false for any other address and when the browser cannot be started.
    virtual bool openUrl(const QUrl& address) = 0;
    virtual void quit() = 0;
};
