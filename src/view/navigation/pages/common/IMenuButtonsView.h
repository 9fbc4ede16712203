#pragma once

// Placeholder interface: the members its mediator needs come with the feature that builds it.
class IMenuButtonsView {
public:
    virtual ~IMenuButtonsView() = default;
};
