/*
 * Connects the settings layout's two navigators to the mediator. The right one has to be assigned
 * before the mediator initializes, since the first settings page is pushed there at that moment.
 * On a turn to portrait the mediator also reads back from it which page is shown.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>

#include "core/view/NoTabView.h"
#include "view/navigation/PaneNavigator.h"
#include "view/navigation/pages/splitsettings/ISplitSettingsView.h"

// The layout (SplitSettingsViewBase) hands the view its two panes.
class SplitSettingsView : public NoTabView, public ISplitSettingsView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        PaneNavigator* settingsNavigator READ settingsNavigatorPane WRITE setSettingsNavigator NOTIFY panesChanged)
    Q_PROPERTY(PaneNavigator* leftMenu READ leftMenuPane WRITE setLeftMenu NOTIFY panesChanged)

public:
    explicit SplitSettingsView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    // Runs before the members and the NoTabView base are destroyed, so the view is released while
    // it is still whole.
    ~SplitSettingsView() override { releaseView(); }

    IPaneNavigator* settingsNavigator() override { return settingsNavigator_.data(); }
    IPaneNavigator* leftMenu() override { return leftMenu_.data(); }
    void dispose() override {}

    PaneNavigator* settingsNavigatorPane() const { return settingsNavigator_; }
    PaneNavigator* leftMenuPane() const { return leftMenu_; }
    void setSettingsNavigator(PaneNavigator* p) {
        settingsNavigator_ = p;
        emit panesChanged();
    }
    // The mediator takes no notice of this pane; the setter serves the layout, whose bindings the
    // signal refreshes.
    void setLeftMenu(PaneNavigator* p) {
        leftMenu_ = p;
        emit panesChanged();
    }

signals:
    void panesChanged();

private:
    // The view does not keep the pane alive; once the navigator is gone, settingsNavigator()
    // returns null.
    QPointer<PaneNavigator> settingsNavigator_;
    QPointer<PaneNavigator> leftMenu_;
};
