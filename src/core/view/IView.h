#pragma once

// Base of most view interfaces: the mediator calls dispose() when it ends, before it drops
// the view.
class IView {
public:
    virtual ~IView() = default;
    virtual void dispose() = 0;
};
