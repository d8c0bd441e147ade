/*
 * Turns an episode's series id, season and episode number into one GET to the cloud and parses the
 * answer; numbers out of range, an `ApiError`, an answer without a data object and an empty parse
 * come back as nullopt.
 */
#include "features/player/data/skip_segments_service.h"

#include "core/api/api_client.h"
#include "core/api/api_error.h"
#include "core/api/cloud_answer.h"

using namespace Qt::Literals::StringLiterals;

SkipSegmentsService::SkipSegmentsService(ApiClient& client)
    : m_client(&client)
{ }

QCoro::Task<std::optional<EpisodeSkipSegments>> SkipSegmentsService::fetch(
    qint64 episode, qint64 season, qint64 seriesTmdbId)
{
    // Season 0 passes but episode 0 does not: season 0, episode 3 is asked for, season 1, episode
    // 0 is not.
    if (seriesTmdbId < 1 || season < 0 || episode < 1) {
        co_return std::nullopt;
    }
    // Copied up front, so the rest of the coroutine reads no member of the service.
    ApiClient* const client = m_client;
    try {
        // Built apart: GCC 12 mishandles braced temporaries inside co_await.
        const ApiQuery query{{u"seriesTmdbId"_s, QString::number(seriesTmdbId)}, {u"season"_s, QString::number(season)},
            {u"episode"_s, QString::number(episode)}};
        const ApiResponse response = co_await client->get(u"/tmdb/skip-segments"_s, query);
        const std::optional<QJsonObject> data = CloudAnswer::dataObject(response);
        if (!data) {
            co_return std::nullopt;
        }
        const EpisodeSkipSegments segments = EpisodeSkipSegments::fromJson(*data);
        co_return segments.isEmpty() ? std::nullopt : std::optional(segments);
    } catch (const ApiError&) {
        co_return std::nullopt;
    }
}
