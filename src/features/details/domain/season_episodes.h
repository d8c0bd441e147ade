#pragma once

#include "core/content/series.h"

#include <QList>
#include <optional>

// The episodes of the first season numbered `seasonNumber` that the series embeds;
// none without a series, such a season or any episode in it.
std::optional<QList<Episode>> embeddedSeasonEpisodes(const std::optional<Series>& series, qint64 seasonNumber);

// The episodes the cloud listed for the season; when it listed none, those the series
// embeds for it (the season request answers empty for some providers).
QList<Episode> seasonEpisodesOrEmbedded(
    const QList<Episode>& fetched, const std::optional<Series>& series, qint64 seasonNumber);

// The first episode numbered `episodeNumber`.
std::optional<Episode> episodeNumbered(const QList<Episode>& episodes, qint64 episodeNumber);
