#pragma once

// Placeholder interface: the members its mediator needs come with the feature that builds it.
class IDeskshareView {
public:
    virtual ~IDeskshareView() = default;
};
