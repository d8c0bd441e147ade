/*
 * Reads a season with its embedded episodes, writes it back, and compares and hashes it, leaving
 * the episodes' own fields to Episode.
 */
#include "core/content/season.h"

#include "core/content/embedded_records.h"
#include "core/utils/json_record_reader.h"

#include <QHashFunctions>

using namespace Qt::Literals::StringLiterals;

Season Season::fromJson(const QJsonObject& json)
{
    const JsonRecordReader fields(json);
    Season season;
    // A record without a season number falls back to its id, and to 0 when no key is readable.
    season.seasonNumber
        = fields.firstReadable({"season_number"_L1, "seasonNumber"_L1, "id"_L1}, parseJsonInt).value_or(0);
    season.name = fields.textOnly({"name"_L1});
    fields.textOnly({"cover"_L1}); // not kept, but a season whose cover is not text is malformed
    season.episodes = decodeEmbeddedRecords<Episode>(fields.firstPresent({"episodes"_L1, "episode"_L1}));
    return season;
}

// The season's name is not written.
QJsonObject Season::toJson() const
{
    QJsonArray episodesJson;
    for (const Episode& episode : episodes) {
        episodesJson.append(episode.toJson());
    }
    return QJsonObject{
        {"seasonNumber"_L1, seasonNumber},
        {"episodes"_L1, episodesJson},
    };
}

bool operator==(const Season& a, const Season& b)
{
    return a.seasonNumber == b.seasonNumber && a.name == b.name && a.episodes == b.episodes;
}

size_t qHash(const Season& season, size_t seed)
{
    seed = qHashMulti(seed, season.seasonNumber, season.name.value_or(QString()));
    // The hash so far seeds the episodes' hash, so their order counts, as it does in operator==.
    return qHashRange(season.episodes.cbegin(), season.episodes.cend(), seed);
}
