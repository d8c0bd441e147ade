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
    return 720;
}
