/*
 * Holds the parameters of the current join and serves them through plain getters. load() is the
 * one writer: it replaces every field and then fires changedSignal(), so a listener can read any
 * getter and get values of the same reply. Before the first load() the texts and the metadata are
 * empty and the flags are false.
 */
#pragma once

#include "model/IConferenceParameters.h"

class ConferenceParameters : public IConferenceParameters {
public:
    QString meetingName() const override { return meetingName_; }
    QString meetingID() const override { return meetingID_; }
    QString conference() const override { return conference_; }
    QString username() const override { return username_; }
    QString role() const override { return role_; }
    QString room() const override { return room_; }
    QString webvoiceconf() const override { return webvoiceconf_; }
    QString voicebridge() const override { return voicebridge_; }
    QString welcome() const override { return welcome_; }
    QString externUserID() const override { return externUserID_; }
    QString internalUserID() const override { return internalUserID_; }
    bool record() const override { return record_; }
    bool guest() const override { return guest_; }
    QString authToken() const override { return authToken_; }
    QVariantMap metadata() const override { return metadata_; }
    bool serverIsZelto() const override { return serverIsZelto_; }
    bool isGuestDefined() const override { return guestDefined_; }

    void load(const QJsonObject& response) override;

    ConferenceParametersChangedSignal& changedSignal() override { return changed_; }

    // A reply member as text: strings as they stand, numbers in decimal, Booleans as
    // "true"/"false"; missing, null, objects and lists give the empty text.
    static QString memberText(const QJsonObject& o, const QString& key);

private:
    QString meetingName_, meetingID_, conference_, username_, role_, room_, webvoiceconf_, voicebridge_, welcome_,
        externUserID_, internalUserID_, authToken_;
    // False only until the first load(); from then on a reply without the member makes it true.
    bool record_ = false;
    bool guest_ = false;
    bool serverIsZelto_ = false;
    // Tells a guest() of false that the reply stated from one it left out.
    bool guestDefined_ = false;
    // The reply's list of metadata objects flattened into one map.
    QVariantMap metadata_;
    ConferenceParametersChangedSignal changed_;
};
