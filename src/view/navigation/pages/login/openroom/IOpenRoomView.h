#pragma once

#include <QString>

#include "core/view/IView.h"
#include "core/view/PageButton.h"
#include "qv/signals/Signal.h"

// (Qt key code) of a key pressed on the page.
class PageKeyPressSignal : public qv::Signal<int> {};

class IOpenRoomView : public IView {
public:
    virtual ~IOpenRoomView() = default;
    // The text of `inputRoom` as typed.
    virtual QString inputRoom() const = 0;
    virtual PageButton& goButton() = 0;
    virtual PageKeyPressSignal& keyPressSignal() = 0;
};
