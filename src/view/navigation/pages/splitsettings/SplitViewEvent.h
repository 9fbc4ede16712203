#pragma once
// Asks the split page shown at the moment to put a view in its right pane, with the details
// that page should record for it. Sent on the mediators' shared event bus, its payload a
// QVariant holding the event.

#include <QMetaType>
#include <QString>

#include "model/PageDetails.h"

struct SplitViewEvent {
    static inline const QString CHANGE_VIEW = QStringLiteral("changeView");

    QString type = CHANGE_VIEW;
    QString viewClass;  // the class PagesENUM::getClassfromName gives for the page
    PageDetails details;
    bool bubbles = true;
};

Q_DECLARE_METATYPE(SplitViewEvent)
