#include "core/services/WhiteboardMessageReceiver.h"

#include <cmath>

#include "core/services/MessageFields.h"
#include "model/IUserSession.h"
#include "model/presentation/PresentationList.h"
#include "util/AnnotationUtil.h"

using namespace msgfields;

WhiteboardMessageReceiver::Decoded WhiteboardMessageReceiver::decode(const QString& name, const QVariantMap& body) {
    if (name == QLatin1String("WhiteboardClearCommand")) return Clear{};
    if (name == QLatin1String("WhiteboardUndoCommand")) return Undo{};

    if (name == QLatin1String("WhiteboardNewAnnotationCommand")) {
        const auto msg = msgObject(body);
        const auto outer = msg ? object(*msg, QStringLiteral("shape")) : std::nullopt;
        const auto shape = outer ? object(*outer, QStringLiteral("shape")) : std::nullopt;
        if (!shape) return {};
        AnnotationPtr a = AnnotationUtil::createAnnotation(shape->toVariantMap());
        if (!a) return {};
        return NewAnnotation{std::move(a)};
    }

    if (name == QLatin1String("WhiteboardRequestAnnotationHistoryReply")) {
        const auto msg = msgObject(body);
        if (!msg) return {};
        const auto whiteboardId = text(*msg, QStringLiteral("whiteboardId"));
        const auto count = number(*msg, QStringLiteral("count"));
        if (!whiteboardId || !count) return {};
        if (*count == 0) return {};
        const auto annotations = list(*msg, QStringLiteral("annotations"));
        if (!annotations) return {};
        // Indices from 0 below `count`; those the list does not hold are skipped, so a huge
        // count costs no more than the list itself.
        const double limit = std::min(std::ceil(*count), static_cast<double>(annotations->size()));
        History h;
        h.whiteboardId = *whiteboardId;
        for (qsizetype i = 0; i < static_cast<qsizetype>(std::max(limit, 0.0)); ++i) {
            const QJsonValue entry = annotations->at(i);
            if (!entry.isObject()) return {};
            const auto shapes = object(entry.toObject(), QStringLiteral("shapes"));
            if (!shapes) return {};
            if (AnnotationPtr a = AnnotationUtil::createAnnotation(shapes->toVariantMap()))
                h.annotations.push_back(std::move(a));
        }
        if (h.annotations.empty()) return {};
        return h;
    }
    return {};
}

void WhiteboardMessageReceiver::onMessage(const QString& messageName, const QVariantMap& body) {
    const auto list = session_ ? session_->presentationList() : nullptr;
    if (!list) return;
    const Decoded d = decode(messageName, body);
    if (const auto* h = std::get_if<History>(&d))
        list->addAnnotationHistory(h->whiteboardId, h->annotations);
    else if (const auto* n = std::get_if<NewAnnotation>(&d))
        list->addAnnotation(n->annotation);
    else if (std::holds_alternative<Clear>(d))
        list->clearAnnotations();
    else if (std::holds_alternative<Undo>(d))
        list->undoAnnotation();
}
