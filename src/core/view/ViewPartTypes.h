#pragma once
// ViewPart and its kinds live below the pages, without QtQml; this declares them to QML, where
// layouts reach them only as properties of their views.

#include <QtQml/qqml.h>

#include "core/view/ViewPart.h"

struct ViewPartForeign {
    Q_GADGET
    QML_FOREIGN(ViewPart)
    QML_NAMED_ELEMENT(ViewPart)
    QML_UNCREATABLE("a page's view owns its parts")
};
struct ViewLabelForeign {
    Q_GADGET
    QML_FOREIGN(ViewLabel)
    QML_NAMED_ELEMENT(ViewLabel)
    QML_UNCREATABLE("a page's view owns its parts")
};
struct ViewButtonForeign {
    Q_GADGET
    QML_FOREIGN(ViewButton)
    QML_NAMED_ELEMENT(ViewButton)
    QML_UNCREATABLE("a page's view owns its parts")
};
