#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/NoTabView.h"
#include "view/navigation/pages/login/openroom/recentrooms/IRecentRoomsView.h"

// Placeholder view: shows its page's name and holds nothing yet.
class RecentRoomsView : public NoTabView, public IRecentRoomsView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit RecentRoomsView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    ~RecentRoomsView() override { releaseView(); }
    void dispose() override {}
};
