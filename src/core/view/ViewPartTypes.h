#pragma once
// ViewPart and its kinds live below the pages, without QtQml; this declares them to QML, where
// layouts reach them only as properties of their views.

#include <QtQml/qqml.h>

#include "core/view/ViewPart.h"

struct ViewPartForeign {
    Q_GADGET
    QML_FOREIGN(ViewPart)
    QML_ANONYMOUS
};
struct ViewLabelForeign {
    Q_GADGET
    QML_FOREIGN(ViewLabel)
    QML_ANONYMOUS
};
struct ViewButtonForeign {
    Q_GADGET
    QML_FOREIGN(ViewButton)
    QML_ANONYMOUS
};
