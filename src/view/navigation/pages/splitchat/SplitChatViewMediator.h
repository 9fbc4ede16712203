#pragma once

#include <QVariant>
#include <memory>
#include <optional>

#include "model/PageDetails.h"
#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/splitchat/ISplitChatView.h"

class IUserUISession;
class IMain;

// The chat rooms on the left, the chat or the participant choice they ask for on the right; on
// a turn to portrait the phone page of what the right pane shows goes over it.
class SplitChatViewMediator : public qv::di::Mediator<ISplitChatView> {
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
    std::optional<PageDetails> currentChat;
};
