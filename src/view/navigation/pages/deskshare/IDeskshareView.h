#pragma once

#include <QString>

#include "core/view/ViewPart.h"
#include "qv/rtmp/NetConnection.h"

// The desk-share page: the area the shared picture is fitted into, the message shown while
// nothing is shared, and the one player it holds at most.
class IDeskshareView {
public:
    virtual ~IDeskshareView() = default;

    virtual ViewPart& deskshareGroup() = 0;
    // Closes the player, if any; the picture and the pointer leave the screen.
    virtual void stopStream() = 0;
    // Replaces any player by a new one for the stream, fitted into the area at the stream's size.
    virtual void startStream(qv::rtmp::NetConnection* connection, const QString& userName, const QString& streamName,
                             const QString& userId, double streamWidth, double streamHeight) = 0;
    virtual ViewLabel& noDeskshareMessage() = 0;
    // The presenter's pointer, in pixels of the shared picture.
    virtual void changeMouseLocation(double x, double y) = 0;
    // The runtime's version text, which decides the name a player plays a stream under.
    virtual void setRuntimeVersion(const QString& version) = 0;
};
