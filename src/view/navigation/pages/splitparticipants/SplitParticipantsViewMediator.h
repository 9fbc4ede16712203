#pragma once

#include <QVariant>
#include <memory>
#include <optional>

#include "model/PageDetails.h"
#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/splitparticipants/ISplitParticipantsView.h"

class IUserUISession;
class IMain;

// The participants on the left, the picked participant's details on the right; on a turn to
// portrait the phone pages take over: the list, and the details over it.
class SplitParticipantsViewMediator : public qv::di::Mediator<ISplitParticipantsView> {
public:
    void inject(qv::di::Injector& in);
    void initialize() override;
    void destroy() override;

private:
    void changeView(const QString& type, const QVariant& payload);
    void stageOrientationChangingHandler(bool landscape);

    bool onTop() const;

    std::shared_ptr<IUserUISession> userUISession;
    std::shared_ptr<IMain> main;
    // The details of the last change-view event; none until one came.
    std::optional<PageDetails> currentParticipant;
};
