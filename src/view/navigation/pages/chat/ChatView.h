#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/NoTabView.h"
#include "view/navigation/pages/chat/IChatView.h"

// Placeholder view: shows its page's name and holds nothing yet.
class ChatView : public NoTabView, public IChatView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ChatView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    ~ChatView() override { releaseView(); }
    void dispose() override {}
};
