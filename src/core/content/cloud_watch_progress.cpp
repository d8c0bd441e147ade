/*
 * Decodes a progress row and works out the share watched. Values may come under several keys and
 * as numbers or text, so they are first picked by firstPresent() and then converted. What cannot
 * be converted leaves the field at its default.
 */
#include "core/content/cloud_watch_progress.h"

#include "core/content/cloud_row_fields.h"
#include "core/utils/json_parsing.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QJsonValue firstPresent(const QJsonObject& json, std::initializer_list<QLatin1StringView> keys)
{
    for (const auto key : keys) {
        const QJsonValue value = json.value(key);
        if (!value.isNull() && !value.isUndefined()) {
            return value;
        }
    }
    // Undefined stands for "none of the keys", which the conversions treat like any unusable
    // value.
    return QJsonValue(QJsonValue::Undefined);
}

// A number's whole part, or the value's text read as a decimal integer ("12.5" is not one).
std::optional<qint64> wholeSeconds(const QJsonValue& value)
{
    // Numbers are cut to their whole part, so 12.5 gives 12. Text goes through the stricter
    // reading below, where " 90 " gives 90.
    if (value.isDouble()) {
        return truncateJsonNumber(value);
    }
    const std::optional<QString> text = jsonTextForm(value);
    if (!text) {
        return std::nullopt;
    }
    bool ok = false;
    const qint64 seconds = text->trimmed().toLongLong(&ok, 10);
    return ok ? std::optional(seconds) : std::nullopt;
}

} // namespace

double CloudWatchProgress::progressRatio() const
{
    // Also keeps the division below from dividing by zero.
    if (!durationSeconds || *durationSeconds <= 0) {
        return 0;
    }
    // 45 of 60 seconds gives 0.75; a position past the end gives 1 and a negative one 0.
    return std::clamp(double(currentPositionSeconds) / double(*durationSeconds), 0.0, 1.0);
}

CloudWatchProgress CloudWatchProgress::fromJson(const QJsonObject& json)
{
    CloudWatchProgress progress;
    progress.contentId = CloudRowFields::contentId(json);
    progress.contentType = CloudRowFields::contentType(json);
    progress.seriesId = CloudRowFields::seriesId(json);
    const QJsonValue position
        = firstPresent(json, {"positionSeconds"_L1, "position_seconds"_L1, "currentPositionSeconds"_L1});
    progress.currentPositionSeconds = wholeSeconds(position).value_or(0);
    progress.durationSeconds = wholeSeconds(firstPresent(json, {"durationSeconds"_L1, "duration_seconds"_L1}));
    // True under either key is enough, so a false under one does not override the other.
    progress.isCompleted
        = json.value("isCompleted"_L1) == QJsonValue(true) || json.value("is_completed"_L1) == QJsonValue(true);
    const std::optional<QString> updated
        = jsonTextForm(firstPresent(json, {"updatedAt"_L1, "updated_at"_L1, "lastUpdatedAt"_L1}));
    if (updated) {
        const QDateTime at = QDateTime::fromString(*updated, Qt::ISODateWithMs);
        // A text that is not an ISO date leaves updatedAt unset.
        if (at.isValid()) {
            progress.updatedAt = at;
        }
    }
    return progress;
}
