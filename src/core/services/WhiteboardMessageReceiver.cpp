/*
 * Turns whiteboard server messages into changes on the session's presentation list. The
 * constructor fills a table that pairs message names with apply steps, with a decoder in front
 * where the message carries data, and handle passes each message to that table. The decoders are
 * static and touch no model, so a refused body leaves the list as it was. The apply steps look the
 * list up anew for each message and do nothing when the session or its list is gone.
 */
#include "core/services/WhiteboardMessageReceiver.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/IUserSession.h"
#include "model/presentation/PresentationList.h"
#include "util/AnnotationUtil.h"

using qv::msg::Fields;
using qv::msg::Rejection;
using L = QLatin1StringView;

std::optional<WhiteboardMessageReceiver::History> WhiteboardMessageReceiver::decodeHistory(const QVariantMap& body,
                                                                                           Rejection& why) {
    return qv::msg::decodeMsg<History>(body, why, [](Fields& f) {
        History h;
        h.whiteboardId = f.text(L("whiteboardId"));
        // The range spans all finite doubles, so a negative or fractional count is not refused; it
        // is rounded and clamped further down.
        const double count =
            f.number(L("count"), std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
        // With a count of 0 the list is not read, so a reply without `annotations` is accepted. A
        // missing count also ends here, with its fault recorded.
        if (!f.ok() || count == 0) return h;
        const QJsonArray annotations = f.list(L("annotations"));
        // Indices from 0 below `count`; those the list does not hold are skipped, so a huge
        // count costs no more than the list itself.
        const double limit = std::clamp(std::ceil(count), 0.0, static_cast<double>(annotations.size()));
        // For a list of 5, a count of 2.5 rounds up to 3 and reads indices 0 to 2, a count of 10
        // reads all 5, and -1 reads none.
        for (qsizetype i = 0; i < static_cast<qsizetype>(limit) && f.ok(); ++i) {
            Fields entry = f.element(annotations, i, L("annotations"));
            Fields shapes = entry.object(L("shapes"));
            // An entry without a `shapes` object refuses the whole reply: the fault is recorded,
            // and decodeMsg then discards what was gathered.
            if (!shapes.ok()) break;
            // A record that is no annotation is dropped; the others are still filed.
            if (AnnotationPtr a = AnnotationUtil::createAnnotation(shapes.object().toVariantMap()))
                h.annotations.push_back(std::move(a));
        }
        return h;
    });
}

std::optional<WhiteboardMessageReceiver::NewAnnotation> WhiteboardMessageReceiver::decodeNewAnnotation(
    const QVariantMap& body, Rejection& why) {
    return qv::msg::decodeMsg<NewAnnotation>(body, why, [](Fields& f) {
        // The record sits two levels down. If the outer `shape` is missing, the inner read works
        // on an empty object and the recorded fault stays the outer one.
        Fields shape = f.object(L("shape")).object(L("shape"));
        if (!shape.ok()) return NewAnnotation{};
        return NewAnnotation{AnnotationUtil::createAnnotation(shape.object().toVariantMap())};
    });
}

WhiteboardMessageReceiver::WhiteboardMessageReceiver(std::shared_ptr<IUserSession> session)
    : session_(std::move(session)) {
    // Captures `this`, so it must run before the model call in each apply step: listeners of the
    // model may drop this receiver, and nothing after that call may use it.
    const auto list = [this]() -> std::shared_ptr<PresentationList> {
        const auto session = session_.lock();
        return session ? session->presentationList() : nullptr;
    };
    table_.add<History>(QStringLiteral("WhiteboardRequestAnnotationHistoryReply"), &decodeHistory,
                        [list](const History& h) {
                            const auto l = list();
                            if (l && !h.annotations.empty()) l->addAnnotationHistory(h.whiteboardId, h.annotations);
                        });
    table_.add<NewAnnotation>(QStringLiteral("WhiteboardNewAnnotationCommand"), &decodeNewAnnotation,
                              [list](const NewAnnotation& n) {
                                  const auto l = list();
                                  // A shape that yields no annotation still counts as handled; it
                                  // is just not filed.
                                  if (l && n.annotation) l->addAnnotation(n.annotation);
                              });
    table_.add(QStringLiteral("WhiteboardClearCommand"), [list] {
        if (const auto l = list()) l->clearAnnotations();
    });
    table_.add(QStringLiteral("WhiteboardUndoCommand"), [list] {
        if (const auto l = list()) l->undoAnnotation();
    });
    // The whiteboard's own state and paging follow the presentation here: nothing to do.
    for (const char* name : {"WhiteboardIsWhiteboardEnabledReply", "WhiteboardEnableWhiteboardCommand",
                             "WhiteboardChangePageCommand", "WhiteboardChangePresentationCommand"})
        table_.add(QString::fromLatin1(name), [] {});
}

bool WhiteboardMessageReceiver::handle(const QString& messageName, const QVariantMap& body) {
    return table_.handle(messageName, body);
}
