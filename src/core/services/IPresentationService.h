#pragma once
// The client's side of the presentations: the presenter's requests go out through the sender;
// the receiver keeps the session's presentation list in step with the server.

#include <QString>

class IPresentationService {
public:
    virtual ~IPresentationService() = default;

    // Registers the receiver on the session's current conference connection.
    virtual void setupMessageSenderReceiver() = 0;
    virtual void getPresentationInfo() = 0;
    // page: the presentation id, "/" and the page number from 1.
    virtual void gotoSlide(const QString& page) = 0;
    virtual void move(double xOffset, double yOffset, double widthRatio, double heightRatio) = 0;
    virtual void removePresentation(const QString& presentationId) = 0;
    virtual void sendCursorUpdate(double xPercent, double yPercent) = 0;
    virtual void sharePresentation(bool share, const QString& presentationId) = 0;
};
