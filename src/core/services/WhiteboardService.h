/*
 * Declares the whiteboard service, which owns its sender alone and shares its receiver with the
 * connection it is registered on.
 */
#pragma once

#include <memory>

#include "core/services/IWhiteboardService.h"
#include "qv/di/Injector.h"

class IUserSession;
class WhiteboardMessageSender;
class WhiteboardMessageReceiver;

class WhiteboardService : public IWhiteboardService {
public:
    // Both are defined in the .cpp because destroying the unique_ptr to the sender needs its
    // complete type, which is only forward-declared here.
    WhiteboardService();
    ~WhiteboardService() override;

    void inject(qv::di::Injector& in);
    // For owners that build one without the context.
    void setUserSession(std::shared_ptr<IUserSession> session) { userSession_ = std::move(session); }

    void setupMessageSenderReceiver() override;
    void getAnnotationHistory(const QString& presentationId, int slideNumber) override;
    void changePage(double page) override;
    void undoGraphic() override;
    void clearBoard() override;
    void sendText() override;
    void sendShape() override;
    void setActivePresentation() override;

    // Null until setupMessageSenderReceiver has run.
    std::shared_ptr<WhiteboardMessageReceiver> receiver() const { return receiver_; }

private:
    std::shared_ptr<IUserSession> userSession_;
    std::unique_ptr<WhiteboardMessageSender> sender_;
    std::shared_ptr<WhiteboardMessageReceiver> receiver_;
};
