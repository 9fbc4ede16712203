#pragma once
// Local notifications that only record what was posted and cancelled: for tests, and for
// programs without a desktop.

#include <vector>

#include "core/runtime/ILocalNotifications.h"

class FakeLocalNotifications : public ILocalNotifications {
public:
    void post(const LocalNotification& n) override { posted.push_back(n); }
    void cancel(const QString& code) override { cancelled.push_back(code); }

    std::vector<LocalNotification> posted;
    std::vector<QString> cancelled;
};
