/*
 * Declares the typed forms of the presentation messages, a static decoder for each message, and
 * the listener that applies them. A message enters through onMessage(), is matched by name in the
 * table, decoded, and then applied to the session's model. setUserSession() has to come before the
 * first message that should take effect, and setRendererFactory() before the first one that adds
 * slides needing a renderer.
 */
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "core/IMessageListener.h"
#include "core/services/messages/ServerMessage.h"

class IUserSession;
class ISlideRendererFactory;

class PresentMessageReceiver : public IMessageListener {
public:
    // One page of a presentation record, under either set of member names.
    struct PageRecord {
        // A double, since the decoder accepts fractions here; GoToSlide::num is an int.
        double num = 0;
        QString swfUri, thumbUri, txtUri;
        bool current = false;
        double xOffset = 0, yOffset = 0, widthRatio = 0, heightRatio = 0;
    };
    struct PresentationRecord {
        QString name;
        QString id;
        bool current = false;
        int pageRecords = 0;            // pages listed, also those without a document
        std::vector<PageRecord> pages;  // only pages with a document, in list order
    };
    struct PresentationInfo {
        std::vector<PresentationRecord> presentations;
    };
    struct ConversionCompleted {
        PresentationRecord presentation;
    };
    // The message structs from here on have no default values, so code that creates one must fill
    // in its numbers.
    struct GoToSlide {
        int num;
    };
    struct Move {
        double xOffset, yOffset, widthRatio, heightRatio;
    };
    struct CursorUpdate {
        double xPercent, yPercent;
    };
    struct Remove {
        QString name;
    };
    struct Share {
        QString name;
    };

    // The decoders are static and need only the body, so they work without a session or a
    // receiver.
    static std::optional<PresentationInfo> decodePresentationInfo(const QVariantMap& body, qv::msg::Rejection& why);
    static std::optional<ConversionCompleted> decodeConversionCompleted(const QVariantMap& body,
                                                                        qv::msg::Rejection& why);
    static std::optional<GoToSlide> decodeGoToSlide(const QVariantMap& body, qv::msg::Rejection& why);
    static std::optional<Move> decodeMove(const QVariantMap& body, qv::msg::Rejection& why);
    static std::optional<CursorUpdate> decodeCursorUpdate(const QVariantMap& body, qv::msg::Rejection& why);
    static std::optional<Remove> decodeRemove(const QVariantMap& body, qv::msg::Rejection& why);
    static std::optional<Share> decodeShare(const QVariantMap& body, qv::msg::Rejection& why);

    PresentMessageReceiver();

    // Passing the session here does not keep it alive; the caller must hold it.
    void setUserSession(std::shared_ptr<IUserSession> session) { session_ = std::move(session); }
    // Consulted when a slide is created, so a new factory affects only slides added later.
    void setRendererFactory(std::shared_ptr<ISlideRendererFactory> factory) { renderers_ = std::move(factory); }

    // The result is dropped: a listener has no way to report that a message was not its own.
    void onMessage(const QString& messageName, const QVariantMap& body) override { handle(messageName, body); }
    // True when the message was one of this receiver's and was applied.
    bool handle(const QString& messageName, const QVariantMap& body);
    const qv::msg::MessageTable& table() const { return table_; }

private:
    void addPresentation(const PresentationRecord& record);

    // Weakly: the session owns the connection, which owns this receiver.
    std::weak_ptr<IUserSession> session_;
    // May be null; slides then get no renderer.
    std::shared_ptr<ISlideRendererFactory> renderers_;
    qv::msg::MessageTable table_{QStringLiteral("org.quorvia.PresentMessageReceiver")};
};
