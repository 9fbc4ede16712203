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
    request([this, url, pageName, t] { emit pushRequested(url, pageName, t.kind, t.durationMs); });
}

void PagesNavigatorView::popView(const PageTransition& t) {
    request([this, t] { emit popRequested(t.kind, t.durationMs); });
}

void PagesNavigatorView::resetView(const QString& pageName, const PageTransition& t) {
    const QString url = urlOf(pageName);
    if (url.isEmpty()) return;
    request([this, url, pageName, t] { emit resetRequested(url, pageName, t.kind, t.durationMs); });
}

void PagesNavigatorView::setStackDepth(int d) {
    if (d == depth_) return;
    depth_ = d;
    emit depthChanged();
}

void PagesNavigatorView::request(std::function<void()> change) {
    pending_.push_back(std::move(change));
    if (changing_) return;
    changing_ = true;
    while (!pending_.empty()) {
        auto next = std::move(pending_.front());
        pending_.pop_front();
        next();
    }
    changing_ = false;
}
