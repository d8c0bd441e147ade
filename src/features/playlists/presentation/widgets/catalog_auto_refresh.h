#pragma once

#include <array>

// The catalogue auto-refresh intervals the viewer can choose, in minutes, in the order
// every list shows them; 0 is off.
inline constexpr std::array<int, 5> catalogAutoRefreshChoices{0, 720, 1440, 2880, 4320};

// A listed interval stays; anything below 1 minute is off; any other value becomes
// the 12-hour interval.
int normalizeCatalogAutoRefreshSelection(int minutes);
