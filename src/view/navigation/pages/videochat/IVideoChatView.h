#pragma once

#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

#include "core/view/IView.h"
#include "core/view/ViewPart.h"
#include "qv/signals/Signal.h"
#include "view/navigation/pages/videochat/UserStreamName.h"

namespace qv::rtmp {
class NetConnection;
}

// A tap on a row of the stream list (the row then selected, -1 for none).
class StreamTapSignal : public qv::Signal<int> {};
// The stream area took a new size after the page started (its layout settled, a bar came or
// went without a stage resize).
class StreamAreaChangedSignal : public qv::Signal<> {};

class IVideoChatView : public IView {
public:
    virtual ~IVideoChatView() = default;

    // Closes and removes the current player, if any.
    virtual void stopStream() = 0;
    // Replaces the current player by a new one that plays the stream, fitted into the box.
    virtual void startStream(qv::rtmp::NetConnection* connection, const QString& userName, const QString& streamName,
                             const QString& userID, double videoWidth, double videoHeight, double boxHeight,
                             double boxWidth) = 0;
    // The heights of the root's top bar and bottom menu that the next player is given.
    virtual void setBarHeights(double topBar, double bottomMenu) = 0;
    // The runtime's version text, which decides the name a player plays.
    virtual void setRuntimeVersion(const QString& version) = 0;

    // Shown instead of the list when there is no stream at all.
    virtual ViewPart& noVideoMessage() = 0;
    // The group that holds the player: the mediator sets its height to the picture's.
    virtual void setVideoGroupHeight(double height) = 0;
    // The stream area: its size is the box at each start.
    virtual ViewPart& streamListScroller() = 0;
    virtual QSizeF streamListScrollerSize() const = 0;
    virtual StreamAreaChangedSignal& areaChangedSignal() = 0;
    // The video area the surface is put into.
    virtual void setVideoAreaSize(double width, double height) = 0;
    // The current player's surface size; none without a player or once the player has closed.
    virtual std::optional<QSizeF> video() const = 0;

    // The stream list: its rows (drawn again on every call), its selection and taps.
    virtual void setStreamRows(const std::vector<UserStreamName>& rows) = 0;
    virtual int selectedIndex() const = 0;
    virtual void setSelectedIndex(int index) = 0;
    virtual StreamTapSignal& streamTapSignal() = 0;
};
