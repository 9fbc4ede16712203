/*
 * Declares the outgoing half of the presentation messages, which needs a session before its calls
 * reach a server.
 */
#pragma once

#include <QString>
#include <memory>

class IUserSession;

// The presentation calls; their outcome is ignored, the server answers with messages.
class PresentMessageSender {
public:
    // Held strongly, unlike in the receiver, so this object keeps the session alive until it is
    // replaced.
    void setUserSession(std::shared_ptr<IUserSession> session) { session_ = std::move(session); }

    void getPresentationInfo();
    void gotoSlide(const QString& page);
    void move(double xOffset, double yOffset, double widthRatio, double heightRatio);
    void removePresentation(const QString& presentationId);
    void sendCursorUpdate(double xPercent, double yPercent);
    void sharePresentation(bool share, const QString& presentationId);

private:
    std::shared_ptr<IUserSession> session_;
};
