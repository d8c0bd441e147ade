#pragma once

#include <QJsonValue>
#include <QString>
#include <optional>

// What the cloud found in a provider's catalogue: category and item counts per kind,
// each absent when the cloud did not report it.
struct PlaylistCatalogProbeResult {
    bool ok = false;
    QString message;
    std::optional<qint64> liveCategoryCount;
    std::optional<qint64> vodCategoryCount;
    std::optional<qint64> seriesCategoryCount;
    std::optional<qint64> liveItemCount;
    std::optional<qint64> vodItemCount;
    std::optional<qint64> seriesItemCount;

    // Strict: throws PlaylistReplyFormatError on a wrongly typed field.
    static PlaylistCatalogProbeResult fromJson(const QJsonValue& json);

    bool operator==(const PlaylistCatalogProbeResult&) const = default;
};
