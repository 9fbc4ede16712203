/*
 * Turns page names into urls and hands each view change to the surrounding QML as a signal; the
 * QML reports the resulting depth back through setStackDepth. A name without a view class gets an
 * empty url, and the push or reset is dropped.
 */
#include "view/navigation/PagesNavigatorView.h"

#include "view/navigation/PageComponents.h"
#include "view/navigation/pages/PagesENUM.h"

namespace {
QString urlOf(const QString& page) {
    const auto cls = PagesENUM::getClassfromName(page);
    return cls ? PageComponents::urlFor(*cls) : QString();
}
}  // namespace

void PagesNavigatorView::pushView(const QString& pageName, const PageTransition& t) {
    const QString url = urlOf(pageName);
    if (url.isEmpty()) return;  // not a page with a view
    emit pushRequested(url, pageName, t.kind, t.durationMs);
}

void PagesNavigatorView::popView(const PageTransition& t) { emit popRequested(t.kind, t.durationMs); }

void PagesNavigatorView::resetView(const QString& pageName, const PageTransition& t) {
    const QString url = urlOf(pageName);
    if (url.isEmpty()) return;
    emit resetRequested(url, pageName, t.kind, t.durationMs);
}

void PagesNavigatorView::setStackDepth(int d) {
    // An unchanged depth stays silent, so bindings on it do not run again.
    if (d == depth_) return;
    depth_ = d;
    emit depthChanged();
}
