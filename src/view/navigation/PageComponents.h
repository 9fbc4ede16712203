#pragma once

#include <QString>

class PageComponents {
public:
    // The QML layout of a page view class ("LoginPageView"), or "" when it has none.
    static QString urlFor(const QString& viewClass);
};
