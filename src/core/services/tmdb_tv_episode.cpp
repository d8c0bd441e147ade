/*
 * Reads an episode record of three optional texts and tells whether any of them has content.
 */
#include "core/services/tmdb_tv_episode.h"

#include "core/utils/json_record_reader.h"

using namespace Qt::Literals::StringLiterals;

TmdbTvEpisode TmdbTvEpisode::fromJson(const QJsonObject& json)
{
    const JsonRecordReader fields(json);
    TmdbTvEpisode episode;
    episode.name = fields.textOnly({"name"_L1});
    episode.overview = fields.textOnly({"overview"_L1});
    episode.stillUrl = fields.textOnly({"stillUrl"_L1});
    return episode;
}

bool TmdbTvEpisode::hasEnrichment() const
{
    // Blank text counts like an absent field, so a record with three blank members has no
    // enrichment.
    return hasNonBlankText(name) || hasNonBlankText(overview) || hasNonBlankText(stillUrl);
}
