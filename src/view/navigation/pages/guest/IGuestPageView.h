/*
 * Lets the guest page's mediator reach the exit button without the QML class.
 */
#pragma once

#include <QString>

#include "core/view/PageButton.h"

class IGuestPageView {
public:
    virtual ~IGuestPageView() = default;
    virtual QString currentState() const = 0;
    virtual void setCurrentState(const QString& state) = 0;
    virtual PageButton& exitButton() = 0;
};
