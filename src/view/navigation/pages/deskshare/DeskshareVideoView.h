#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

#include "view/navigation/pages/common/VideoView.h"

// The desk-share player: the shared picture (screen video, screen video 2 or H.264) fitted into
// the page's area, and the presenter's pointer over it. Both are drawn on the window's top-level
// item, above every page and bar.
class DeskshareVideoView : public VideoView {
    Q_OBJECT

public:
    // Above the surface, which the player puts above everything else.
    static constexpr double kPointerZ = 1001;

    explicit DeskshareVideoView(QQmlEngine* engine, QQuickItem* parent = nullptr);
    ~DeskshareVideoView() override;

    // Makes the pointer from the page's pointer component and puts it on the top-level item.
    void addMouseToStage(QQmlComponent* pointerComponent);
    // Places the pointer for a location in pixels of the stream; ignored while there is none.
    void moveMouse(double x, double y);
    // A fresh surface on the top-level item for the rotation, the pointer back above it.
    void rotateVideo(int degrees);
    void close() override;

    QQuickItem* pointer() const { return pointer_; }

private:
    QPointer<QQuickItem> pointer_;
};
