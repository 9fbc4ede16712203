#include "view/navigation/PagesNavigatorView.h"

#include "view/navigation/PageComponents.h"
#include "view/navigation/pages/PagesENUM.h"

namespace {
QString urlOf(const QString& page) {
    const auto cls = PagesENUM::getClassfromName(page);
    return cls ? PageComponents::urlFor(*cls) : QString();
}
}  // namespace

void PagesNavigatorView::pushView(const QString& pageName, int transition) {
    const QString url = urlOf(pageName);
    if (url.isEmpty()) return;  // not a page with a view
    emit pushRequested(url, pageName, transition);
}

void PagesNavigatorView::popView(int transition) {
    emit popRequested(transition);
}

void PagesNavigatorView::resetView(const QString& pageName, int transition) {
    const QString url = urlOf(pageName);
    if (url.isEmpty()) return;
    emit resetRequested(url, pageName, transition);
}

void PagesNavigatorView::setStackDepth(int d) {
    if (d == depth_) return;
    depth_ = d;
    emit depthChanged();
}
