#pragma once
// The application root as pages, controls and commands see it: its named parts, the tablet test
// and the stage resizes.

#include <QString>
#include <optional>

#include "core/shell/ShellPart.h"
#include "qv/signals/Signal.h"

// A turn of the device or a change of the screen's size, once per change.
class StageResizeSignal : public qv::Signal<> {};
// (whether the stage is a tablet in landscape now) after a stage resize that changed the test's
// answer; resizes that keep it announce nothing here.
class TabletLandscapeChangeSignal : public qv::Signal<bool> {};

class IMain {
public:
    virtual ~IMain() = default;

    virtual ShellLabel& pageName() = 0;
    virtual ShellButton& backBtn() = 0;
    virtual ShellButton& profileBtn() = 0;
    virtual ShellPart& topActionBar() = 0;
    virtual ShellPart& bottomMenu() = 0;
    virtual ShellPart& mainshell() = 0;

    // Wider than high, and at least 7 inches wide.
    virtual bool isTabletLandscape() const = 0;
    virtual StageResizeSignal& stageResizeSignal() = 0;
    // Pages that hand over between their phone and split forms follow this, not every resize:
    // a window dragged wider in landscape must not tear down or re-record the split page.
    virtual TabletLandscapeChangeSignal& tabletLandscapeChangeSignal() = 0;
    // The stage's size (the root without the soft keyboard) as of the last stage resize.
    virtual double stageWidth() const = 0;
    virtual double stageHeight() const = 0;
    // Nothing assigns it: readers get none.
    virtual std::optional<QString> currentOrientation() const = 0;
};
