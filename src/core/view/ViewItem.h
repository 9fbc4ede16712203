#pragma once
// Base of every view item that has a mediator: it tells the view registry when it enters and
// leaves the application's window, which is how mediators are made and ended.
//
// A concrete view calls releaseView() first thing in its destructor, so that its mediator ends
// while the whole view still exists.

#include <QQuickItem>

class ViewItem : public QQuickItem {
    Q_OBJECT

public:
    explicit ViewItem(QQuickItem* parent = nullptr);
    ~ViewItem() override;

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void componentComplete() override;
    void releaseView();
    // Hands the view to the registry again after releaseView(), when it is in the window.
    void registerView();

private:
    bool registered_ = false;
};
