#pragma once

// Placeholder interface: the members its mediator needs come with the feature that builds it.
class IDisconnectPageView {
public:
    virtual ~IDisconnectPageView() = default;
};
