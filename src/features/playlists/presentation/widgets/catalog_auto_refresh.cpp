/*
 * Stateless rules of the catalogue schedule; the current time comes in as `now`, so equal
 * arguments give equal results.
 */
#include "features/playlists/presentation/widgets/catalog_auto_refresh.h"

#include <algorithm>

int normalizeCatalogAutoRefreshSelection(int minutes)
{
    if (std::ranges::find(catalogAutoRefreshChoices, minutes) != catalogAutoRefreshChoices.end()) {
        return minutes;
    }
    if (minutes < 1) {
        return 0;
    }
    // 60 or 1000 ends here as 720, while -5 has already become 0.
    return 720;
}

std::optional<std::chrono::milliseconds> catalogAutoRefreshTimeLeft(
    int intervalMinutes, bool hasActivePlaylist, const std::optional<QDateTime>& lastRun, const QDateTime& now)
{
    if (intervalMinutes <= 0 || !hasActivePlaylist) {
        return std::nullopt;
    }
    if (!lastRun) {
        return std::chrono::milliseconds(0);
    }
    // With a 720-minute interval and a last run 13 hours ago, the result is minus one hour.
    const std::chrono::milliseconds elapsed(now.toMSecsSinceEpoch() - lastRun->toMSecsSinceEpoch());
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::minutes(intervalMinutes)) - elapsed;
}
