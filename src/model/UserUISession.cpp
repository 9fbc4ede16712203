/*
 * Keeps the visited pages as a stack whose back entry is the current page. Pushing and popping
 * change the stack first and dispatch afterwards, so a listener that asks for the current page
 * already gets the new one.
 */
#include "model/UserUISession.h"

std::optional<QString> UserUISession::currentPage() const {
    if (stack_.empty()) return std::nullopt;
    return stack_.back().value;
}

std::optional<QString> UserUISession::lastPage() const {
    if (stack_.size() < 2) return std::nullopt;
    return stack_[stack_.size() - 2].value;
}

PageDetails UserUISession::currentPageDetails() const {
    if (stack_.empty()) return {};
    return stack_.back().details;
}

void UserUISession::pushPage(const QString& name, const PageDetails& details, int transition) {
    // An empty stack yields nullopt, which differs from every name, so the first push is always
    // recorded and announced.
    if (currentPage() != name) {
        stack_.push_back({name, details});
        pageChanged_.dispatch(name, false, transition);
    } else if (details.isPresent()) {
        // Same page with new details: recorded without a view change.
        stack_.push_back({name, details});
    }
}

bool UserUISession::replacePageDetails(const QString& name, const PageDetails& details) {
    if (currentPage() != name || !details.isPresent()) return false;
    stack_.back().details = details;
    return true;
}

void UserUISession::popPage(int transition) {
    if (stack_.empty()) return;
    stack_.pop_back();
    // Once the last entry is gone, this dispatches nullopt as the page.
    pageChanged_.dispatch(currentPage(), true, transition);
}

void UserUISession::setLoading(bool value) {
    loading_ = value;
    loadingSignal_.dispatch(value);
}
