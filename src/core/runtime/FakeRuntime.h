#pragma once
// A runtime whose answers are set by hand, and which records what it was asked to do: it opens
// nothing and quits nothing. The stand-in for the device in tests and in tools that have no
// device, which map it themselves before their context starts.

#include <vector>

#include "core/runtime/IRuntime.h"

class FakeRuntime : public IRuntime {
public:
    InvokeSignal& invokeSignal() override { return invoke_; }
    ActivateSignal& activateSignal() override { return activate_; }
    DeactivateSignal& deactivateSignal() override { return deactivate_; }
    BackKeySignal& backKeySignal() override { return backKey_; }

    QStringList invocationArguments() const override { return arguments; }
    SystemIdleMode systemIdleMode() const override { return idleMode; }
    void setSystemIdleMode(SystemIdleMode mode) override {
        idleMode = mode;
        idleModeWrites.push_back(mode);
    }
    double screenDpi() const override { return dpi; }
    QSize screenSize() const override { return size; }
    int cameraCount() const override { return cameras; }
    QStringList preferredLanguages() const override { return languages; }
    QString language() const override { return languages.isEmpty() ? QStringLiteral("en") : languages.first(); }
    QString applicationName() const override { return name; }
    QString applicationVersion() const override { return version; }
    QString runtimeVersion() const override { return runtime; }
    bool openUrl(const QUrl& address) override {
        requested.push_back(address);
        const QString scheme = address.scheme().toLower();
        if (!address.isValid() || address.host().isEmpty() || (scheme != "http" && scheme != "https")) return false;
        opened.push_back(address);
        return true;
    }
    void quit() override { ++quits; }

    // What the device does, for a test to trigger.
    void invoke(const QStringList& args) {
        arguments = args;
        invoke_.dispatch(args);
    }
    void pressBackKey() { backKey_.dispatch(); }
    void activate() { activate_.dispatch(); }
    void deactivate() { deactivate_.dispatch(); }

    QStringList arguments;
    SystemIdleMode idleMode = SystemIdleMode::Normal;
    std::vector<SystemIdleMode> idleModeWrites;
    double dpi = 160;
    QSize size{360, 640};
    int cameras = 0;
    QStringList languages{QStringLiteral("en-US")};
    QString name = QStringLiteral("quorvia-client");
    QString version = QStringLiteral("0.0.0");
    QString runtime = QStringLiteral("fake");
    // Every address asked for, and those opened (web addresses only, as the device's runtime).
    std::vector<QUrl> requested;
    std::vector<QUrl> opened;
    int quits = 0;

private:
    InvokeSignal invoke_;
    ActivateSignal activate_;
    DeactivateSignal deactivate_;
    BackKeySignal backKey_;
};
