/*
 * Checks the shape of a catalogue refresh reply and returns an empty result; the read values are
 * discarded because the calls matter only for throwing on a wrong type.
 */
#include "features/playlists/data/playlist_catalog_refresh_result.h"

#include "features/playlists/data/strict_json_object.h"

PlaylistCatalogRefreshResult PlaylistCatalogRefreshResult::fromJson(const QJsonValue& json)
{
    const auto object = StrictJsonObject::from(json, QStringLiteral("catalogue refresh"));
    object.optionalBool(QStringLiteral("ok"));
    object.optionalString(QStringLiteral("sourceId"));
    object.optionalBool(QStringLiteral("skippedProviderFetch"));
    for (const QString& group : {QStringLiteral("live"), QStringLiteral("movie"), QStringLiteral("series")}) {
        // The group itself is required but its counts are not: an empty "live" object passes,
        // while a reply without "live" throws.
        const auto counts = object.requiredObject(group);
        for (const QString& count : {QStringLiteral("added"), QStringLiteral("updated"), QStringLiteral("removed")}) {
            counts.optionalInteger(count);
        }
    }
    return {};
}
