#pragma once
// The HTTP join sequence of one join run: join link, API root, configuration, video profiles,
// enter call. A new instance for every run.

#include <QJsonObject>
#include <QString>
#include <memory>

#include "qv/signals/Signal.h"

class Config;
class VideoProfileManager;

// The configuration document has arrived.
class LoginConfigSignal : public qv::Signal<std::shared_ptr<Config>> {};
// The video profiles are ready (from their document or from the video module).
class LoginProfilesSignal : public qv::Signal<std::shared_ptr<VideoProfileManager>> {};
// (the enter reply's "response" object, the server version)
class LoginJoinedSignal : public qv::Signal<QJsonObject, QString> {};
// (reason) The run has ended; nothing further is reported.
class LoginFailedSignal : public qv::Signal<QString> {};

class ILoginService {
public:
    virtual ~ILoginService() = default;

    // Starts the run and returns; the outcome comes on the signals.
    virtual void load(const QString& joinUrl) = 0;

    virtual LoginConfigSignal& successGetConfigSignal() = 0;
    virtual LoginProfilesSignal& successGetProfilesSignal() = 0;
    virtual LoginJoinedSignal& successJoinedSignal() = 0;
    virtual LoginFailedSignal& unsuccessJoinedSignal() = 0;
};
