#pragma once

#include <QJsonObject>
#include <QLatin1StringView>
#include <QString>
#include <optional>

// The fields that the cloud's favorites, history and progress rows share.
namespace CloudRowFields {

// The text form of the first present of the two keys; empty when neither is.
QString text(const QJsonObject& row, QLatin1StringView key, QLatin1StringView fallbackKey);
QString contentId(const QJsonObject& row);
QString contentType(const QJsonObject& row);
// `seriesId`, else `series_id`, each only when its text is not empty.
std::optional<QString> seriesId(const QJsonObject& row);

} // namespace CloudRowFields
