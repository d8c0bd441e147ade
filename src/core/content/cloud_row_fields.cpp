/*
 * Reads the fields common to the cloud's rows under a camelCase or a snake_case key, camelCase
 * first.
 */
#include "core/content/cloud_row_fields.h"

#include "core/utils/json_parsing.h"

using namespace Qt::StringLiterals;

namespace CloudRowFields {

QString text(const QJsonObject& row, QLatin1StringView key, QLatin1StringView fallbackKey)
{
    for (const auto name : {key, fallbackKey}) {
        const QJsonValue value = row.value(name);
        if (!value.isNull() && !value.isUndefined()) {
            // A present value settles it: if it has no text form the result is empty, without a
            // look at the fallback key.
            return jsonTextForm(value).value_or(QString());
        }
    }
    return {};
}

QString contentId(const QJsonObject& row)
{
    return text(row, "contentId"_L1, "content_id"_L1);
}

QString contentType(const QJsonObject& row)
{
    return text(row, "contentType"_L1, "content_type"_L1);
}

std::optional<QString> seriesId(const QJsonObject& row)
{
    for (const auto name : {"seriesId"_L1, "series_id"_L1}) {
        std::optional<QString> id = jsonTextForm(row.value(name));
        // Unlike text(), an empty or unusable value here moves on to the second key.
        if (id && !id->isEmpty()) {
            return id;
        }
    }
    return std::nullopt;
}

} // namespace CloudRowFields
