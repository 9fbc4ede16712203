/*
 * Turns the sharing application's messages into typed records and applies them to the session's
 * sharing link. The constructor registers four message names in the table, each with a static
 * decoder and a handler, and handle() passes a message to that table. The decoders read members
 * through a few tolerant helpers and note problems in the Rejection. The handlers look up the
 * session and its link anew for each message and do nothing when either is gone. A stop or a ping
 * counts only if its session matches the one that the last applied share stored on the link.
 */
#include "core/services/ScreenshareMessageReceiver.h"

#include <QLocale>
#include <cmath>

#include "core/connection/IDeskshareConnection.h"
#include "core/services/IScreenshareService.h"
#include "model/IUserSession.h"

using qv::msg::Fields;
using qv::msg::Problem;
using qv::msg::Rejection;
using L = QLatin1StringView;

namespace {

// Present, null included: the server sends null for a member it has no value for.
bool require(Fields& f, L key) {
    // contains() is also true for a member whose value is null, so only an absent key is recorded
    // as Missing.
    if (f.object().contains(key)) return true;
    f.rejection().set(f.pathOf(key), Problem::Missing);
    return false;
}

// Reads a member of uncertain type and keeps its kind beside the value. Null and a failed read
// both come back as None; what tells them apart is the problem recorded in the rejection.
ScreenshareMessageReceiver::Loose loose(Fields& f, L key) {
    ScreenshareMessageReceiver::Loose v;
    if (!require(f, key)) return v;
    const QJsonValue j = f.object().value(key);
    switch (j.type()) {
    case QJsonValue::String:
        v.kind = ScreenshareMessageReceiver::Loose::Text;
        v.text = f.checkText(j, f.pathOf(key));
        break;
    case QJsonValue::Double:
        v.kind = ScreenshareMessageReceiver::Loose::Number;
        v.number = j.toDouble();
        break;
    case QJsonValue::Bool:
        v.kind = ScreenshareMessageReceiver::Loose::Flag;
        // A flag is kept as 1 or 0 in the number field, so that equals() can compare it the same
        // way as a number.
        v.number = j.toBool() ? 1 : 0;
        break;
    case QJsonValue::Null: break;
    // Objects and lists have no loose form and are recorded as a wrong type.
    default: f.rejection().set(f.pathOf(key), Problem::WrongType); break;
    }
    return v;
}

// A size: anything but a number is 0.
double size(Fields& f, L key) {
    if (!require(f, key)) return 0;
    const QJsonValue j = f.object().value(key);
    // The text "640" gives 0 here, as do null and a value that is not finite; none of them is
    // recorded as a problem. Only an absent member is.
    return j.isDouble() && std::isfinite(j.toDouble()) ? j.toDouble() : 0;
}

// A text read as a number the way the server's scripts do: blanks around it, empty is 0.
std::optional<double> numberOfText(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return 0.0;
    bool ok = false;
    // The C locale keeps the decimal point a point, whatever the user's language settings are.
    const double d = QLocale::c().toDouble(t, &ok);
    if (!ok) return std::nullopt;
    return d;
}

// Reads all five members even after one has failed, so a caller must look at the rejection before
// it relies on the result.
ScreenshareMessageReceiver::Share readShare(Fields& f) {
    ScreenshareMessageReceiver::Share s;
    s.streamId = loose(f, L("streamId"));
    s.width = size(f, L("width"));
    s.height = size(f, L("height"));
    s.url = loose(f, L("url"));
    s.session = loose(f, L("session"));
    return s;
}

}  // namespace

// None becomes a null QString, not merely an empty one, because equals() takes a null stored text
// to mean that there is no value.
QString ScreenshareMessageReceiver::Loose::asText() const {
    switch (kind) {
    case None: return QString();
    case Text: return text;
    case Number:
        if (std::isnan(number)) return QStringLiteral("NaN");
        // The shortest form that reads back as the same number: 5.0 gives "5" and 0.5 gives "0.5".
        return QString::number(number, 'g', QLocale::FloatingPointShortest);
    case Flag: return number != 0 ? QStringLiteral("true") : QStringLiteral("false");
    }
    return QString();
}

// Texts are compared exactly, while numbers and flags are compared by value after the stored text
// has been read as a number. So the number 5 matches "5" and also "5.0", and the flag true matches
// "1".
bool ScreenshareMessageReceiver::Loose::equals(const QString& stored) const {
    // No stored value matches only None. An empty but non-null text is still a value: the number 0
    // matches it, since numberOfText reads it as 0.
    if (stored.isNull()) return kind == None;
    switch (kind) {
    case None: return false;
    case Text: return text == stored;
    case Number:
    case Flag: {
        const auto n = numberOfText(stored);
        // A stored text that is no number matches no number and no flag.
        return n && *n == number;
    }
    }
    return false;
}

std::optional<ScreenshareMessageReceiver::SharingResponse> ScreenshareMessageReceiver::decodeSharingResponse(
    const QVariantMap& body, Rejection& why) {
    return qv::msg::decodeMsg<SharingResponse>(body, why, [](Fields& f) {
        SharingResponse r;
        if (!require(f, L("sharing"))) return r;
        // Any true value: true, a number but 0, a text but the empty one, a record or a list.
        const QJsonValue sharing = f.object().value(L("sharing"));
        switch (sharing.type()) {
        case QJsonValue::Bool: r.sharing = sharing.toBool(); break;
        // NaN is ruled out explicitly, since it compares unequal to 0 and would otherwise count as
        // true.
        case QJsonValue::Double: r.sharing = sharing.toDouble() != 0 && !std::isnan(sharing.toDouble()); break;
        case QJsonValue::String: r.sharing = !sharing.toString().isEmpty(); break;
        case QJsonValue::Object:
        case QJsonValue::Array: r.sharing = true; break;
        default: r.sharing = false; break;
        }
        // Read whatever the flag says, so the five share members have to be present even in a
        // reply that reports no sharing.
        r.share = readShare(f);
        return r;
    });
}

std::optional<ScreenshareMessageReceiver::Share> ScreenshareMessageReceiver::decodeStarted(const QVariantMap& body,
                                                                                           Rejection& why) {
    return qv::msg::decodeMsg<Share>(body, why, [](Fields& f) { return readShare(f); });
}

std::optional<ScreenshareMessageReceiver::Stopped> ScreenshareMessageReceiver::decodeStopped(const QVariantMap& body,
                                                                                             Rejection& why) {
    return qv::msg::decodeMsg<Stopped>(body, why, [](Fields& f) {
        Stopped s;
        s.session = loose(f, L("session"));
        require(f, L("reason"));  // required, though its value tells the client nothing
        return s;
    });
}

std::optional<ScreenshareMessageReceiver::Ping> ScreenshareMessageReceiver::decodePing(const QVariantMap& body,
                                                                                       Rejection& why) {
    return qv::msg::decodeMsg<Ping>(body, why, [](Fields& f) {
        Ping p;
        require(f, L("meetingId"));  // the pong carries the client's own meeting id
        p.session = loose(f, L("session"));
        const Loose t = loose(f, L("timestamp"));
        // With a problem already recorded the timestamp is not converted, so the default from a
        // failed read is not judged as a value.
        if (!f.ok()) return p;
        // The pong sends the timestamp back as a number; one that is none cannot be answered.
        if (t.kind == Loose::Number) {
            p.timestamp = t.number;
        } else if (t.kind == Loose::Text && numberOfText(t.text)) {
            // A text such as " 1500 " is accepted as 1500, and an empty one as 0.
            p.timestamp = *numberOfText(t.text);
        } else {
            // Reached by null, by a flag and by a text such as "abc".
            f.rejection().set(f.pathOf(L("timestamp")), Problem::WrongType);
        }
        return p;
    });
}

// Registers the decoder and handler of each message. The handlers capture this, which holds
// because the table that keeps them is a member of the receiver.
ScreenshareMessageReceiver::ScreenshareMessageReceiver(std::shared_ptr<IUserSession> session)
    : session_(std::move(session)) {
    // The weak session is locked at each call, so a message that arrives after the session has
    // gone finds no link and changes nothing.
    const auto link = [this]() -> std::shared_ptr<IDeskshareConnection> {
        const auto s = session_.lock();
        return s ? s->deskshareConnection() : nullptr;
    };
    table_.add<SharingResponse>(QStringLiteral("isSharingScreenRequestResponse"), &decodeSharingResponse,
                                [this](const SharingResponse& r) {
                                    // A reply that says nothing is shared leaves the link as it
                                    // is; clearing the streaming flag is left to the stopped
                                    // message.
                                    if (r.sharing) storeShare(r.share);
                                });
    table_.add<Share>(QStringLiteral("screenShareStartedMessage"), &decodeStarted,
                      [this](const Share& s) { storeShare(s); });
    table_.add<Stopped>(QStringLiteral("screenShareStoppedMessage"), &decodeStopped, [link](const Stopped& s) {
        const auto l = link();
        // A late stop for an earlier share has another session and must not end the one now
        // running.
        if (l && s.session.equals(l->session())) l->setIsStreaming(false);
    });
    table_.add<Ping>(QStringLiteral("screenShareClientPingMessage"), &decodePing, [this, link](const Ping& p) {
        const auto l = link();
        // service_ is null before setService and again after detach, and a ping is then left
        // unanswered.
        if (l && service_ && p.session.equals(l->session())) service_->sendPong(p.session.asText(), p.timestamp);
    });
}

void ScreenshareMessageReceiver::storeShare(const Share& share) {
    const auto s = session_.lock();
    const auto l = s ? s->deskshareConnection() : nullptr;
    if (!l) return;
    // Everything before the flag, so that its listeners find the new stream and size.
    l->setStreamHeight(share.height);
    l->setStreamWidth(share.width);
    l->setStreamId(share.streamId.asText());
    l->setUrl(share.url.asText());
    // The text stored here is what later stops and pings are compared with.
    l->setSession(share.session.asText());
    l->setIsStreaming(true);
}

bool ScreenshareMessageReceiver::handle(const QString& messageName, const QVariantMap& body) {
    return table_.handle(messageName, body);
}
