#pragma once
// The meeting and user parameters of the current join, from the enter reply.

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

#include "qv/signals/Signal.h"

class ConferenceParametersChangedSignal : public qv::Signal<> {};

class IConferenceParameters {
public:
    virtual ~IConferenceParameters() = default;

    virtual QString meetingName() const = 0;
    virtual QString meetingID() const = 0;
    virtual QString conference() const = 0;
    virtual QString username() const = 0;
    virtual QString role() const = 0;
    virtual QString room() const = 0;
    virtual QString webvoiceconf() const = 0;
    virtual QString voicebridge() const = 0;
    virtual QString welcome() const = 0;
    virtual QString externUserID() const = 0;
    virtual QString internalUserID() const = 0;
    virtual bool record() const = 0;
    virtual bool guest() const = 0;
    virtual QString authToken() const = 0;
    virtual QVariantMap metadata() const = 0;
    virtual bool serverIsZelto() const = 0;

    // Whether the reply had a `guest` member that is not null, whatever its value.
    virtual bool isGuestDefined() const = 0;

    // Overwrites every field from the enter reply's `response` object.
    virtual void load(const QJsonObject& response) = 0;

    virtual ConferenceParametersChangedSignal& changedSignal() = 0;
};
