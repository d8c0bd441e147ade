#pragma once

#include <QVariant>
#include <optional>

// A whole number handed over from QML, where a missing one arrives as undefined or null
// and must not read as 0.
inline std::optional<qint64> qmlWholeNumber(const QVariant& value)
{
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    return ok && !value.isNull() ? std::optional<qint64>(number) : std::nullopt;
}
