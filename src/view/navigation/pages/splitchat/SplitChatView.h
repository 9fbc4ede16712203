#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/NoTabView.h"
#include "view/navigation/pages/splitchat/ISplitChatView.h"

// Placeholder view: shows its page's name and holds nothing yet.
class SplitChatView : public NoTabView, public ISplitChatView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SplitChatView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    ~SplitChatView() override { releaseView(); }
    void dispose() override {}
};
