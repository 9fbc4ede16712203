#pragma once
// The UI session: the one page stack, the loading flag and the UI-wide signals.

#include <QString>
#include <optional>

#include "model/PageDetails.h"
#include "qv/signals/Signal.h"

// (new top page or none, whether it came from a pop, transition)
class PageChangedSignal : public qv::Signal<std::optional<QString>, bool, int> {};
// (the page below the top when a transition starts, or none)
class PageTransitionStartSignal : public qv::Signal<std::optional<QString>> {};
class LoadingSignal : public qv::Signal<bool> {};
// (reason)
class UnsuccessJoinedSignal : public qv::Signal<QString> {};

class IUserUISession {
public:
    virtual ~IUserUISession() = default;

    virtual PageChangedSignal& pageChangedSignal() = 0;
    virtual PageTransitionStartSignal& pageTransitionStartSignal() = 0;
    virtual LoadingSignal& loadingSignal() = 0;
    virtual UnsuccessJoinedSignal& unsuccessJoined() = 0;

    virtual std::optional<QString> currentPage() const = 0;
    virtual std::optional<QString> lastPage() const = 0;
    virtual void popPage(int transition = 0) = 0;
    virtual void pushPage(const QString& name, const PageDetails& details = {}, int transition = 0) = 0;
    virtual PageDetails currentPageDetails() const = 0;
    // When the page on top is `name` and the details are present, its entry takes them in place
    // of the ones it had, silently, and true is returned; otherwise nothing changes. For pages
    // that record the same thing again (a turn of the device) without growing the stack.
    virtual bool replacePageDetails(const QString& name, const PageDetails& details) = 0;

    virtual bool loading() const = 0;
    virtual void setLoading(bool value) = 0;
    virtual QString currentStreamName() const = 0;
    virtual void setCurrentStreamName(const QString& name) = 0;
};
