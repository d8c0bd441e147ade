/*
 * Reads a device from the cloud's JSON and works out how long it stays locked against removal.
 * Only a non-object or a missing text id is an error; other unusable fields get a fallback. The
 * lock is computed from createdAt and the instant passed in, and daysUntilRemovable relies on
 * isLocked having checked that createdAt exists.
 */
#include "features/devices/data/device.h"

#include "features/devices/data/device_reply_format_error.h"

#include <QJsonObject>
#include <QTimeZone>

namespace {

constexpr qint64 dayMs = 86'400'000;
constexpr int lockDays = 30;

// Absent, null or unreadable is none. A text without an offset is local time.
std::optional<QDateTime> readInstant(const QJsonValue& value)
{
    if (!value.isString()) {
        return std::nullopt;
    }
    QDateTime instant = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    if (!instant.isValid()) {
        return std::nullopt;
    }
    return instant;
}

QString readText(const QJsonObject& object, const char* key, const QString& fallback)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : fallback;
}

// Whole days between the two instants, truncated toward zero.
qint64 wholeDays(const QDateTime& from, const QDateTime& to)
{
    // A gap of 36 hours gives 1, and so does one of 47.
    return from.msecsTo(to) / dayMs;
}

} // namespace

Device Device::fromJson(const QJsonValue& value, const QDateTime& now)
{
    if (!value.isObject()) {
        throw DeviceReplyFormatError("Malformed device: not a JSON object");
    }
    const QJsonObject object = value.toObject();
    const QJsonValue id = object.value(QLatin1String("id"));
    if (!id.isString()) {
        throw DeviceReplyFormatError("Malformed device: no text id");
    }
    Device device;
    device.id = id.toString();
    device.installationId = readText(object, "installationId", {});
    device.name = readText(object, "name", QStringLiteral("Unknown Device"));
    device.platform = devicePlatformFromString(readText(object, "platform", QStringLiteral("unknown")));
    device.lastActiveAt = readInstant(object.value(QLatin1String("lastActiveAt"))).value_or(now);
    device.createdAt = readInstant(object.value(QLatin1String("createdAt")));
    return device;
}

Device Device::copyWith(bool current) const
{
    Device copy = *this;
    copy.isCurrent = current;
    return copy;
}

bool Device::isLocked(const QDateTime& now) const
{
    // A device 29.9 days old counts 29 whole days and is locked; at exactly 30 days it is free.
    // Without a creation time it is never locked.
    return createdAt && wholeDays(*createdAt, now) < lockDays;
}

int Device::daysUntilRemovable(const QDateTime& now) const
{
    if (!isLocked(now)) {
        return 0;
    }
    // Created 10.5 days ago, a device has 19.5 days left: 19 whole days plus the one under way
    // gives 20.
    return static_cast<int>(wholeDays(now, createdAt->addSecs(qint64(lockDays) * 86'400))) + 1;
}
