/*
 * Converts the reply of a catalogue probe into a result, checking the type of each field it reads
 * on the way.
 */
#include "features/playlists/data/playlist_catalog_probe_result.h"

#include "features/playlists/data/strict_json_object.h"

PlaylistCatalogProbeResult PlaylistCatalogProbeResult::fromJson(const QJsonValue& json)
{
    const auto object = StrictJsonObject::from(json, QStringLiteral("catalogue probe"));
    // Checked for its type only; nothing here uses it.
    object.optionalBool(QStringLiteral("appContentIndexed"));
    // A missing verdict counts as not ok and a missing message as empty, but a missing count stays
    // absent: a reported 0 means none were found, absence means unknown. The initialisers must
    // keep the members' declaration order.
    return {
        .ok = object.optionalBool(QStringLiteral("ok")).value_or(false),
        .message = object.optionalString(QStringLiteral("message")).value_or(QString()),
        .liveCategoryCount = object.optionalInteger(QStringLiteral("liveCategoryCount")),
        .vodCategoryCount = object.optionalInteger(QStringLiteral("vodCategoryCount")),
        .seriesCategoryCount = object.optionalInteger(QStringLiteral("seriesCategoryCount")),
        .liveItemCount = object.optionalInteger(QStringLiteral("liveItemCount")),
        .vodItemCount = object.optionalInteger(QStringLiteral("vodItemCount")),
        .seriesItemCount = object.optionalInteger(QStringLiteral("seriesItemCount")),
    };
}
