#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/NoTabView.h"
#include "view/navigation/pages/chatrooms/IChatRoomsView.h"

// Placeholder view: shows its page's name and holds nothing yet.
class ChatRoomsView : public NoTabView, public IChatRoomsView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ChatRoomsView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    ~ChatRoomsView() override { releaseView(); }
    void dispose() override {}
};
