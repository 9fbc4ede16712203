#include "view/navigation/PaneNavigator.h"

#include <QTimer>

#include "view/navigation/PageComponents.h"

void PaneNavigator::pushView(const QString& viewClass) {
    const QString url = PageComponents::urlFor(viewClass);
    if (url.isEmpty()) return;  // not a page with a layout
    shown_ = viewClass;
    emit shownViewClassChanged();
    // The timer belongs to the pane: a pane that goes first drops the request.
    QTimer::singleShot(0, this, [this, url] { emit showRequested(url); });
}
