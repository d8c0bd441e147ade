#pragma once

#include <QDateTime>
#include <array>
#include <chrono>
#include <optional>

// The catalogue auto-refresh intervals the viewer can choose, in minutes, in the order
// every list shows them; 0 is off.
inline constexpr std::array<int, 5> catalogAutoRefreshChoices{0, 720, 1440, 2880, 4320};

// A failed or refused scheduled run is tried again after this long.
inline constexpr std::chrono::seconds catalogAutoRefreshRetryDelay{900};

// A listed interval stays; anything below 1 minute is off; any other value becomes
// the 12-hour interval.
int normalizeCatalogAutoRefreshSelection(int minutes);

// How long until the next scheduled run: none while the schedule is off or there is
// no active playlist; zero when no run was ever recorded; otherwise the interval less
// the time since the last run, which is negative when a run is overdue.
std::optional<std::chrono::milliseconds> catalogAutoRefreshTimeLeft(
    int intervalMinutes, bool hasActivePlaylist, const std::optional<QDateTime>& lastRun, const QDateTime& now);
