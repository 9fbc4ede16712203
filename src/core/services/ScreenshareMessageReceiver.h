#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "core/IMessageListener.h"
#include "core/services/messages/ServerMessage.h"

class IScreenshareService;
class IUserSession;

// The screen-share application's messages, applied to the session's sharing link: a share that
// starts or is reported running, a share that stops, and pings to answer.
class ScreenshareMessageReceiver : public IMessageListener {
public:
    // A member the server may send as a text, a number, a flag or null; the link keeps it as a
    // text, and a session is compared the way the server's own scripts compare them.
    struct Loose {
        enum Kind { None, Text, Number, Flag } kind = None;
        QString text;
        double number = 0;

        // As the link stores it: null gives no text, a number its shortest decimal form.
        QString asText() const;
        // Loose equality with a text that the link holds (a null QString for none).
        bool equals(const QString& stored) const;
    };
    struct Share {
        double width = 0;
        double height = 0;
        Loose streamId;
        Loose url;
        Loose session;
    };
    struct SharingResponse {
        bool sharing = false;
        Share share;
    };
    struct Stopped {
        Loose session;
    };
    struct Ping {
        Loose session;
        double timestamp = 0;
    };

    static std::optional<SharingResponse> decodeSharingResponse(const QVariantMap& body, qv::msg::Rejection& why);
    static std::optional<Share> decodeStarted(const QVariantMap& body, qv::msg::Rejection& why);
    static std::optional<Stopped> decodeStopped(const QVariantMap& body, qv::msg::Rejection& why);
    static std::optional<Ping> decodePing(const QVariantMap& body, qv::msg::Rejection& why);

    explicit ScreenshareMessageReceiver(std::shared_ptr<IUserSession> session);

    // The service answers pings; it detaches its receiver before it goes.
    void setService(IScreenshareService* service) { service_ = service; }
    void detach() { service_ = nullptr; }

    void onMessage(const QString& messageName, const QVariantMap& body) override { handle(messageName, body); }
    // True when the message was one of this receiver's and was applied.
    bool handle(const QString& messageName, const QVariantMap& body);
    const qv::msg::MessageTable& table() const { return table_; }

private:
    void storeShare(const Share& share);

    // Weakly: the session holds the link, which holds this receiver.
    std::weak_ptr<IUserSession> session_;
    IScreenshareService* service_ = nullptr;
    qv::msg::MessageTable table_{QStringLiteral("org.quorvia.ScreenshareMessageReceiver")};
};
