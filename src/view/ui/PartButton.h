#pragma once
// A skinned button of a page. Given a part, it follows the part's visibility, place in the layout
// and label (a part without a text keeps the layout's label) and hands its clicks to the part;
// without one it is a plain button whose clicks the layout handles.

#include <QtQml/qqmlregistration.h>
#include <QPointer>

#include "core/view/ViewPartTypes.h"
#include "view/ui/SkinnableButton.h"

class PartButton : public SkinnableButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ViewButton* part READ part WRITE setPart NOTIFY partChanged)
    // The label the layout gives, shown while the part has no text of its own.
    Q_PROPERTY(QString layoutLabel READ layoutLabel WRITE setLayoutLabel NOTIFY layoutLabelChanged)

public:
    explicit PartButton(QQuickItem* parent = nullptr) : SkinnableButton(parent) {
        connect(this, &SkinnableButton::clicked, this, [this] {
            if (part_) part_->click();
        });
    }
    ~PartButton() override { releaseView(); }

    ViewButton* part() const { return part_; }
    void setPart(ViewButton* p) {
        if (p == part_) return;
        if (part_) disconnect(part_, nullptr, this, nullptr);
        part_ = p;
        if (part_) {
            connect(part_, &ViewPart::visibleChanged, this, &PartButton::follow);
            connect(part_, &ViewPart::includeInLayoutChanged, this, &PartButton::follow);
            connect(part_, &ViewLabel::textChanged, this, &PartButton::follow);
        }
        follow();
        emit partChanged();
    }
    QString layoutLabel() const { return layoutLabel_; }
    void setLayoutLabel(const QString& l) {
        if (l == layoutLabel_) return;
        layoutLabel_ = l;
        follow();
        emit layoutLabelChanged();
    }

signals:
    void partChanged();
    void layoutLabelChanged();

private:
    void follow() {
        if (!part_) {
            setLabel(layoutLabel_);
            return;
        }
        setShown(part_->visible());
        setIncludeInLayout(part_->includeInLayout());
        setLabel(part_->text().isEmpty() ? layoutLabel_ : part_->text());
    }

    QPointer<ViewButton> part_;
    QString layoutLabel_;
};
