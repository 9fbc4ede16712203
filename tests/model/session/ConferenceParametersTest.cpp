/*
 * Loads JSON join replies into ConferenceParameters and checks how each kind of value comes out:
 * flags, text fields, numbers read as text and the merged metadata. A load replaces everything
 * from the one before, and the changed signal is dispatched once per load, after all fields are in
 * place. The tests reuse one object where carry-over between replies matters.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>

#include "model/ConferenceParameters.h"

namespace {
// Text that does not parse gives an empty object, so a typing error in a literal would behave like
// a reply of {}.
QJsonObject obj(const char* json) { return QJsonDocument::fromJson(json).object(); }
}  // namespace

TEST(ConferenceParameters, BooleanRules) {
    struct Case {
        const char* response;
        bool record, guest, guestDefined, zelto;
    };
    // Recording is on unless the value is exactly the string "false"; a JSON false or "FALSE"
    // leaves it on. Guest needs exactly the string "true". It counts as defined when present and
    // not null. The last column follows whether the guest value is truthy, so the string "false"
    // gives true while an empty string or a JSON false gives false.
    const std::vector<Case> cases = {
        {R"({})", true, false, false, false},
        {R"({"record":"false"})", false, false, false, false},
        {R"({"record":"FALSE"})", true, false, false, false},
        {R"({"record":false})", true, false, false, false},
        {R"({"record":"true"})", true, false, false, false},
        {R"({"guest":"true"})", true, true, true, true},
        {R"({"guest":"false"})", true, false, true, true},
        {R"({"guest":""})", true, false, true, false},
        {R"({"guest":null})", true, false, false, false},
        {R"({"guest":true})", true, false, true, true},
        {R"({"guest":false})", true, false, true, false},
        {R"({"guest":"TRUE"})", true, false, true, true},
    };
    for (const auto& c : cases) {
        ConferenceParameters p;
        p.load(obj(c.response));
        EXPECT_EQ(p.record(), c.record) << c.response;
        EXPECT_EQ(p.guest(), c.guest) << c.response;
        EXPECT_EQ(p.isGuestDefined(), c.guestDefined) << c.response;
        EXPECT_EQ(p.serverIsZelto(), c.zelto) << c.response;
    }
}

TEST(ConferenceParameters, TextFieldsAndSecondLoad) {
    ConferenceParameters p;
    int changed = 0;
    p.changedSignal().add([&] { ++changed; });
    p.load(obj(R"({"returncode":"SUCCESS","confname":"Weekly","meetingID":"m-1","conference":"c1",
        "fullname":"Ann","role":"MODERATOR","room":"r1","webvoiceconf":"72013","voicebridge":72013,
        "welcome":"Hello","externUserID":"e1","internalUserID":"i1","authToken":"tok",
        "logoutUrl":"http://x"})"));
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(p.meetingName(), "Weekly");
    EXPECT_EQ(p.meetingID(), "m-1");
    EXPECT_EQ(p.conference(), "c1");
    EXPECT_EQ(p.username(), "Ann");
    EXPECT_EQ(p.role(), "MODERATOR");
    EXPECT_EQ(p.room(), "r1");
    EXPECT_EQ(p.webvoiceconf(), "72013");
    // Sent as a JSON number, yet it reads the same as the quoted webvoiceconf.
    EXPECT_EQ(p.voicebridge(), "72013");
    EXPECT_EQ(p.welcome(), "Hello");
    EXPECT_EQ(p.externUserID(), "e1");
    EXPECT_EQ(p.internalUserID(), "i1");
    EXPECT_EQ(p.authToken(), "tok");

    // Nothing of the previous join survives: a missing member leaves its field empty.
    p.load(obj(R"({"confname":"Other","voicebridge":1.5,"welcome":null})"));
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(p.meetingName(), "Other");
    EXPECT_EQ(p.voicebridge(), "1.5");
    // A null member is treated like a missing one.
    EXPECT_EQ(p.welcome(), "");
    EXPECT_EQ(p.authToken(), "");
    EXPECT_EQ(p.room(), "");
}

TEST(ConferenceParameters, NumbersBecomeTheirDecimalText) {
    // Whole numbers carry no decimal point, very large ones use exponent form and a boolean
    // becomes a word. Objects and arrays have no text form here and give an empty string.
    const std::vector<std::pair<const char*, QString>> cases = {
        {R"({"voicebridge":72013})", "72013"}, {R"({"voicebridge":-3})", "-3"},
        {R"({"voicebridge":0.25})", "0.25"},   {R"({"voicebridge":1e300})", "1e+300"},
        {R"({"voicebridge":true})", "true"},   {R"({"voicebridge":{}})", ""},
        {R"({"voicebridge":[1]})", ""},
    };
    for (const auto& [json, text] : cases) {
        ConferenceParameters p;
        p.load(obj(json));
        EXPECT_EQ(p.voicebridge(), text) << json;
    }
}

TEST(ConferenceParameters, MetadataMerge) {
    ConferenceParameters p;
    // The list entries are merged into one map in which a later entry wins, so "k" ends as
    // "second". Entries that are not objects are skipped, leaving two keys.
    p.load(obj(R"({"metadata":[{"invitation-url":"https://m.example/i/1","k":"first"},{"k":"second"},"junk",null]})"));
    const QVariantMap m = p.metadata();
    EXPECT_EQ(m.size(), 2);
    EXPECT_EQ(m.value("invitation-url").toString(), "https://m.example/i/1");
    EXPECT_EQ(m.value("k").toString(), "second");

    // Metadata of the wrong type must also drop the two keys of the previous load.
    p.load(obj(R"({"metadata":"not a list"})"));
    EXPECT_TRUE(p.metadata().isEmpty());
    p.load(obj(R"({})"));
    EXPECT_TRUE(p.metadata().isEmpty());
}

TEST(ConferenceParameters, ChangedSignalSeesTheWholeReply) {
    ConferenceParameters p;
    // Loaded before the listener is added, so there are old values to see if the signal came too
    // early.
    p.load(obj(R"({"confname":"Old","metadata":[{"invitation-url":"old"}]})"));
    QString name, url;
    // Reads the fields inside the listener. A dispatch between setting the name and the metadata
    // would leave url at "old".
    p.changedSignal().add([&] {
        name = p.meetingName();
        url = p.metadata().value("invitation-url").toString();
    });
    p.load(obj(R"({"confname":"New","metadata":[{"invitation-url":"new"}]})"));
    EXPECT_EQ(name, "New");
    EXPECT_EQ(url, "new");
}
