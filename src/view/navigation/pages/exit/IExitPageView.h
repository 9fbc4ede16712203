/*
 * Gives access to the exit page's state and its two buttons without naming the QML class.
 */
#pragma once

#include <QString>

#include "core/view/PageButton.h"

class IExitPageView {
public:
    virtual ~IExitPageView() = default;
    virtual QString currentState() const = 0;
    virtual void setCurrentState(const QString& state) = 0;
    virtual PageButton& yesButton() = 0;
    virtual PageButton& noButton() = 0;
};
