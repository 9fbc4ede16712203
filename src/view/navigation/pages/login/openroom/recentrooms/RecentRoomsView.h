/*
 * Turns the rows handed to it into a list of maps that QML reads by key, and passes taps back as
 * row indexes. setRows replaces the whole list and announces it once. rowTapped sends its index on
 * unchecked, so the listener has to test the range.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QVariantList>

#include "core/view/NoTabView.h"
#include "view/navigation/pages/login/openroom/recentrooms/IRecentRoomsView.h"

// The recent-rooms page: the list `roomsList`, one row per room as RoomItemRenderer gives it.
class RecentRoomsView : public NoTabView, public IRecentRoomsView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)

public:
    explicit RecentRoomsView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    ~RecentRoomsView() override { releaseView(); }
    void dispose() override {}

    void setRows(const std::vector<RoomRow>& rows) override {
        rows_.clear();
        // The maps carry "opens" in place of the address field: a row showing the no-address text
        // gets false there, which tells the layout that a tap on it opens nothing.
        for (const RoomRow& r : rows)
            rows_.push_back(QVariantMap{{"roomName", r.roomName},
                                        {"url", r.url},
                                        {"date", r.date},
                                        {"time", r.time},
                                        {"hasTimestamp", r.hasTimestamp},
                                        {"opens", !r.address.isEmpty()}});
        emit rowsChanged();
    }
    QVariantList rows() const { return rows_; }
    RoomTapSignal& tapSignal() override { return taps_; }

    Q_INVOKABLE void rowTapped(int index) { taps_.dispatch(index); }

signals:
    void rowsChanged();

private:
    QVariantList rows_;
    RoomTapSignal taps_;
};
