#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/NoTabView.h"
#include "view/navigation/pages/videochat/IVideoChatView.h"

// Placeholder view: shows its page's name and holds nothing yet.
class VideoChatView : public NoTabView, public IVideoChatView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit VideoChatView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    ~VideoChatView() override { releaseView(); }
    void dispose() override {}
};
