#pragma once
// The HTTP user agent of the join requests: a default agent with the device's model and
// operating-system version worked in, and the application's name and version appended.

#include <QString>

struct DeviceInfo {
    QString machineName;  // the device model; empty when unknown
    QString osVersion;    // empty when unknown
};

// Qt sends a bare "Mozilla/5.0"; the composition below needs the "(...; ...)" comment part.
QString defaultHttpUserAgent();
DeviceInfo currentDeviceInfo();

QString composeUserAgent(const QString& defaultAgent, const DeviceInfo& device, const QString& appName,
                         const QString& appVersion);

// composeUserAgent of the running application and device.
QString applicationUserAgent();
