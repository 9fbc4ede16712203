#pragma once

#include <QVariantMap>

#include "model/whiteboard/IAnnotation.h"

class AnnotationUtil {
public:
    // The annotation a shape record describes, or null when the record cannot be one: no
    // `type`, `id` or `status`, a kind other than the six, `points` of a shape empty, of odd
    // length or holding anything but finite numbers, or a colour, thickness, font size or text
    // box that is not a finite number. Members that are missing count as 0, false or "".
    static AnnotationPtr createAnnotation(const QVariantMap& record);
};
