/*
 * Stands in for the canvas and the slide renderer with plain in-memory state that a test can read
 * and steer. The canvas counts a broken add or remove contract but still carries the call out, so
 * a duplicate add really is stored twice. The renderer's size and error text follow from its last
 * load.
 */
#pragma once
// A canvas that only keeps its elements, and a slide renderer that accepts what it is told to.

#include <algorithm>
#include <vector>

#include "model/presentation/ISlideRenderer.h"
#include "model/whiteboard/IWhiteboardCanvas.h"

class FakeCanvas : public IWhiteboardCanvas {
public:
    FakeCanvas(double w = 400, double h = 200) : w_(w), h_(h) {}

    void dispose() override {}
    double width() const override { return w_; }
    double height() const override { return h_; }
    bool containsElement(const DrawingElementPtr& e) const override {
        // Null is never contained, so removing null counts as a breach while adding it does not.
        return e && std::find(elements.begin(), elements.end(), e) != elements.end();
    }
    DrawingElementPtr addElement(const DrawingElementPtr& e) override {
        // The contract: callers add only what is not there.
        if (containsElement(e)) ++contractBreaches;
        ++adds;
        elements.push_back(e);
        return e;
    }
    DrawingElementPtr removeElement(const DrawingElementPtr& e) override {
        if (!containsElement(e)) ++contractBreaches;
        ++removes;
        // Drops every equal entry, so one call also undoes a duplicate add.
        std::erase(elements, e);
        return e;
    }
    void removeAllElements() override { elements.clear(); }
    void setResizeCallback(ResizeCallback cb) override { resize = std::move(cb); }

    void setSize(double w, double h) { w_ = w, h_ = h; }

    std::vector<DrawingElementPtr> elements;
    int adds = 0;
    int removes = 0;
    int contractBreaches = 0;
    ResizeCallback resize;

private:
    double w_, h_;
};

class FakeSlideRenderer : public ISlideRenderer {
public:
    explicit FakeSlideRenderer(bool accepts = true) : accepts_(accepts) {}
    bool load(const QByteArray& bytes) override {
        ++loads;
        // A failed load also clears an earlier success, and empty bytes fail even when `accepts_`
        // is true.
        loaded_ = accepts_ && !bytes.isEmpty();
        return loaded_;
    }
    bool loaded() const override { return loaded_; }
    QSizeF naturalSize() const override { return loaded_ ? QSizeF(800, 600) : QSizeF(); }
    void paint(QPainter*, const QRectF&) const override {}
    QString error() const override { return loaded_ ? QString() : QStringLiteral("unreadable"); }

    int loads = 0;

private:
    bool accepts_;
    bool loaded_ = false;
};
