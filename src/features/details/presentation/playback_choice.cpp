/*
 * Packs one episode's raw 64-bit values into the `ResumeRequest` behind a `PlaybackChoice`,
 * writing optional fields only when they carry something.
 */
#include "features/details/presentation/playback_choice.h"

PlaybackChoice PlaybackChoice::episode(const QString& episodeId, qint64 resumeSeconds,
    std::optional<qint64> durationSeconds, bool isFullyWatched, const QString& seriesId,
    std::optional<qint64> seriesTmdbId)
{
    PlaybackChoice choice;
    choice.request.contentId = episodeId;
    choice.request.contentType = QStringLiteral("episode");
    choice.request.resumeSeconds = static_cast<int>(resumeSeconds);
    // Zero and negative durations count as unknown and are not written, so the cast to int sees
    // positive seconds only.
    if (durationSeconds && *durationSeconds > 0) {
        choice.request.durationSeconds = static_cast<int>(*durationSeconds);
    }
    choice.request.isFullyWatched = isFullyWatched;
    if (!seriesId.isEmpty()) {
        choice.request.seriesId = seriesId;
    }
    if (seriesTmdbId && *seriesTmdbId > 0) {
        choice.request.seriesTmdbId = static_cast<int>(*seriesTmdbId);
    }
    return choice;
}
