#pragma once

#include "features/devices/data/device_platform.h"

#include <QDateTime>
#include <QJsonValue>
#include <QString>
#include <optional>

// One of the account's registered devices. A device may not be removed during its
// first 30 days; the instants the rule is measured against are handed in, so the rule
// reads the same under a test's clock.
struct Device {
    QString id;
    QString installationId;
    QString name;
    DevicePlatform platform = DevicePlatform::Unknown;
    QDateTime lastActiveAt;
    // None when the cloud sent no readable time: such a device is not held back here,
    // the cloud's answer to a removal decides.
    std::optional<QDateTime> createdAt;
    // This installation's record; never sent by the cloud.
    bool isCurrent = false;

    // Reads one device object; a missing or unreadable last-active time reads as `now`.
    // A value that is not an object, or has no text id, throws DeviceReplyFormatError.
    static Device fromJson(const QJsonValue& value, const QDateTime& now);

    Device copyWith(bool current) const;

    bool isLocked(const QDateTime& now) const;
    // 0 when not locked, else the whole days left, counting the day under way.
    int daysUntilRemovable(const QDateTime& now) const;

    bool operator==(const Device&) const = default;
};
