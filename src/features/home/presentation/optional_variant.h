#pragma once

#include <QVariant>
#include <optional>

// A model role's value for a field that may be absent: QML reads an absent one as undefined.
template <typename T> QVariant optionalVariant(const std::optional<T>& value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}
