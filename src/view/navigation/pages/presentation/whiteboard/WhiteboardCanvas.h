#pragma once

#include <QtQml/qqmlregistration.h>

#include <algorithm>
#include <vector>

#include "core/view/ViewItem.h"
#include "model/whiteboard/IWhiteboardCanvas.h"

// Placeholder view: keeps the elements it is given in order but does not paint them yet, and
// never calls its resize callback.
class WhiteboardCanvas : public ViewItem, public IWhiteboardCanvas {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit WhiteboardCanvas(QQuickItem* parent = nullptr) : ViewItem(parent) {}
    ~WhiteboardCanvas() override { releaseView(); }
    void dispose() override {}

    double width() const override { return QQuickItem::width(); }
    double height() const override { return QQuickItem::height(); }
    bool containsElement(const DrawingElementPtr& e) const override {
        return e && std::find(elements_.begin(), elements_.end(), e) != elements_.end();
    }
    DrawingElementPtr addElement(const DrawingElementPtr& e) override {
        if (e) elements_.push_back(e);
        return e;
    }
    DrawingElementPtr removeElement(const DrawingElementPtr& e) override {
        std::erase(elements_, e);
        return e;
    }
    void removeAllElements() override { elements_.clear(); }
    void setResizeCallback(ResizeCallback cb) override { resizeCallback_ = std::move(cb); }

private:
    std::vector<DrawingElementPtr> elements_;
    ResizeCallback resizeCallback_;
};
