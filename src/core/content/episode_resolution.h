#pragma once

#include "core/content/episode.h"

#include <QCoroTask>
#include <QString>
#include <optional>

class ContentRepository;

// The best reading of an episode: the cloud is asked for it once on its own and, when
// the series is known, once more in that series' context (answers differ between the
// two); the richer of the two readings wins. Never fails: a failed look-up counts as
// no result. `repository` must outlive the call.
QCoro::Task<std::optional<Episode>> resolveEpisodeForDisplay(
    ContentRepository* repository, QString episodeId, std::optional<QString> seriesIdHint);
