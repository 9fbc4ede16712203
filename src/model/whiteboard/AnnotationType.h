#pragma once

#include <QString>

// The kinds of whiteboard annotation, as the server names them in a shape record's `type`.
class AnnotationType {
public:
    static inline const QString PENCIL = QStringLiteral("pencil");
    static inline const QString RECTANGLE = QStringLiteral("rectangle");
    static inline const QString TRIANGLE = QStringLiteral("triangle");
    static inline const QString ELLIPSE = QStringLiteral("ellipse");
    static inline const QString LINE = QStringLiteral("line");
    static inline const QString TEXT = QStringLiteral("text");
};
