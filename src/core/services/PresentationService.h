/*
 * Declares a presentation service that holds the user session, a renderer factory, one message
 * sender and one message receiver. The collaborators arrive either through inject or through
 * setCollaborators.
 */
#pragma once

#include <memory>

#include "core/services/IPresentationService.h"
#include "qv/di/Injector.h"

class IUserSession;
class ISlideRendererFactory;
class PresentMessageSender;
class PresentMessageReceiver;

class PresentationService : public IPresentationService {
public:
    PresentationService();
    // Declared here and not defaulted in place, because the unique_ptr to the sender needs the
    // complete PresentMessageSender type when it is destroyed, and this header only
    // forward-declares it.
    ~PresentationService() override;

    void inject(qv::di::Injector& in);
    // For owners that build one without the context.
    void setCollaborators(std::shared_ptr<IUserSession> session, std::shared_ptr<ISlideRendererFactory> renderers);

    void setupMessageSenderReceiver() override;
    void getPresentationInfo() override;
    void gotoSlide(const QString& page) override;
    void move(double xOffset, double yOffset, double widthRatio, double heightRatio) override;
    void removePresentation(const QString& presentationId) override;
    void sendCursorUpdate(double xPercent, double yPercent) override;
    void sharePresentation(bool share, const QString& presentationId) override;

    // Null as long as no receiver has been created; the caller shares ownership of what it gets.
    std::shared_ptr<PresentMessageReceiver> receiver() const { return receiver_; }

private:
    std::shared_ptr<IUserSession> userSession_;
    std::shared_ptr<ISlideRendererFactory> renderers_;
    std::unique_ptr<PresentMessageSender> sender_;
    std::shared_ptr<PresentMessageReceiver> receiver_;
};
