#pragma once

#include <QString>

// A shape record's `status`. DRAW_START and TEXT_CREATED begin an annotation; every other
// status updates the one with the same id.
class AnnotationStatus {
public:
    static inline const QString DRAW_UPDATE = QStringLiteral("DRAW_UPDATE");
    static inline const QString DRAW_END = QStringLiteral("DRAW_END");
    static inline const QString DRAW_START = QStringLiteral("DRAW_START");
    static inline const QString TEXT_CREATED = QStringLiteral("textCreated");
    static inline const QString TEXT_UPDATED = QStringLiteral("textEdited");
    static inline const QString TEXT_PUBLISHED = QStringLiteral("textPublished");

    static bool begins(const QString& status) { return status == DRAW_START || status == TEXT_CREATED; }
};
