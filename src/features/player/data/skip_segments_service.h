#pragma once

#include "features/player/domain/skip_segments.h"

#include <QCoroTask>
#include <optional>

class ApiClient;

// Asks the cloud where an episode's recap, intro and credits lie. Skip prompts are a
// convenience: any failure (refused or dropped request, odd answer) is no segments.
class SkipSegmentsService {
public:
    explicit SkipSegmentsService(ApiClient& client);

    // None without asking for numbers the cloud cannot know (a TMDB id below 1, a
    // season below 0, an episode below 1), and none when no usable range comes back.
    // The client must outlive the look-up.
    QCoro::Task<std::optional<EpisodeSkipSegments>> fetch(qint64 episode, qint64 season, qint64 seriesTmdbId);

private:
    ApiClient* m_client;
};
