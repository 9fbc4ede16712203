/*
 * Holds one user's interface state in memory: the page stack, a loading flag and a stream name.
 * Page and loading changes go out on signals the object owns, while setCurrentStreamName only
 * stores its value.
 */
#pragma once

#include <vector>

#include "model/IUserUISession.h"

class UserUISession : public IUserUISession {
public:
    struct Entry {
        QString value;
        PageDetails details;
    };

    PageChangedSignal& pageChangedSignal() override { return pageChanged_; }
    PageTransitionStartSignal& pageTransitionStartSignal() override { return transitionStart_; }
    LoadingSignal& loadingSignal() override { return loadingSignal_; }
    UnsuccessJoinedSignal& unsuccessJoined() override { return unsuccessJoined_; }

    std::optional<QString> currentPage() const override;
    std::optional<QString> lastPage() const override;
    void popPage(int transition = 0) override;
    void pushPage(const QString& name, const PageDetails& details = {}, int transition = 0) override;
    PageDetails currentPageDetails() const override;
    bool replacePageDetails(const QString& name, const PageDetails& details) override;

    bool loading() const override { return loading_; }
    void setLoading(bool value) override;
    QString currentStreamName() const override { return currentStreamName_; }
    void setCurrentStreamName(const QString& name) override { currentStreamName_ = name; }

    /* A live reference, not a copy: a later push may reallocate the vector and invalidate
       iterators or element references taken from it. */
    const std::vector<Entry>& stack() const { return stack_; }

private:
    /* Oldest entry first, current page last. Neighbours can share a name, because pushing the
       current page again with details adds an entry. */
    std::vector<Entry> stack_;
    bool loading_ = false;
    QString currentStreamName_;
    PageChangedSignal pageChanged_;
    PageTransitionStartSignal transitionStart_;
    LoadingSignal loadingSignal_;
    UnsuccessJoinedSignal unsuccessJoined_;
};
