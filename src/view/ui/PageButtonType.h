#pragma once
// PageButton lives below the pages, without QtQml; this declares it to QML, where layouts bind
// their buttons to it.

#include <QtQml/qqml.h>

#include "core/view/PageButton.h"

struct PageButtonForeign {
    Q_GADGET
    QML_FOREIGN(PageButton)
    QML_NAMED_ELEMENT(PageButton)
    QML_UNCREATABLE("a page's view owns its buttons")
};
