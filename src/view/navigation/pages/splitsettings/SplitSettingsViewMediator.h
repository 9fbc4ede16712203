#pragma once

#include <QVariant>
#include <memory>

#include "model/PageDetails.h"
#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/splitsettings/ISplitSettingsView.h"

class IUserUISession;
class IMain;

// The profile page on the left (the layout places it), the settings page it asks for on the
// right; on a turn to portrait the profile page and that settings page take over as phone pages.
class SplitSettingsViewMediator : public qv::di::Mediator<ISplitSettingsView> {
public:
    void inject(qv::di::Injector& in);
    void initialize() override;
    void destroy() override;

    // The settings page that the page details name, or the audio settings page: only the pages
    // the profile page opens belong in the right pane.
    static QString settingsPageFor(const PageDetails& details);

private:
    void loadView();
    void changeView(const QString& type, const QVariant& payload);
    void stageOrientationChangingHandler(bool landscape);

    bool onTop() const;

    std::shared_ptr<IUserUISession> userUISession;
    std::shared_ptr<IMain> main;
};
