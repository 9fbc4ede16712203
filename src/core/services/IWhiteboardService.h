#pragma once
// The client's side of the whiteboard. The client only watches it: it asks for a slide's
// annotations and follows the server's new, undone and cleared annotations.

#include <QString>

class IWhiteboardService {
public:
    virtual ~IWhiteboardService() = default;

    // A new sender and receiver for the session's current conference connection; the receiver
    // is registered on it.
    virtual void setupMessageSenderReceiver() = 0;
    virtual void getAnnotationHistory(const QString& presentationId, int slideNumber) = 0;
    // The drawing operations below are offered for a presenter's client; this client draws
    // nothing, so they send nothing and nothing calls them.
    virtual void changePage(double page) = 0;
    virtual void undoGraphic() = 0;
    virtual void clearBoard() = 0;
    virtual void sendText() = 0;
    virtual void sendShape() = 0;
    virtual void setActivePresentation() = 0;
};
