/*
 * Holds the overlay's two switches: visibility goes straight to the Qt item, while the layout flag
 * is stored and signalled for QML to bind to.
 */
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/ViewItem.h"
#include "view/ui/loading/ILoadingScreen.h"

// The overlay that covers the screen while a join loads; its layout is LoadingScreenBase.
class LoadingScreen : public ViewItem, public ILoadingScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool includeInLayout READ includeInLayout NOTIFY includeInLayoutChanged)

public:
    explicit LoadingScreen(QQuickItem* parent = nullptr) : ViewItem(parent) {}
    // Called here, while this class's members and overrides still exist; in a base's destructor
    // they would be gone.
    ~LoadingScreen() override { releaseView(); }
    // The qualified name reaches the item's own setter; without it this method would call itself.
    void setVisible(bool v) override { QQuickItem::setVisible(v); }
    void setIncludeInLayout(bool i) override {
        if (i == includeInLayout_) return;
        includeInLayout_ = i;
        emit includeInLayoutChanged();
    }
    bool includeInLayout() const { return includeInLayout_; }
    void dispose() override {}

signals:
    void includeInLayoutChanged();

private:
    bool includeInLayout_ = true;
};
