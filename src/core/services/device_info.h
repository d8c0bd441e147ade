#pragma once

#include <QString>

// This computer as the cloud's device list shows it: the platform word and a
// human-readable name, never empty.
struct DeviceInfo {
    QString platform;
    QString deviceName;
    bool operator==(const DeviceInfo&) const = default;
};
