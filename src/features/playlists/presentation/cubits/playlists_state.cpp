/*
 * Derives the active playlist afresh from the list on each call and decides when two states count
 * as equal.
 */
#include "features/playlists/presentation/cubits/playlists_state.h"

#include <algorithm>

std::optional<Playlist> PlaylistsState::active() const
{
    const auto it = std::ranges::find_if(playlists, &Playlist::isActive);
    if (it == playlists.end()) {
        return std::nullopt;
    }
    return *it;
}

QString PlaylistsState::activeId() const
{
    const auto playlist = active();
    return playlist ? playlist->id : QString();
}

bool PlaylistsState::operator==(const PlaylistsState& other) const
{
    // Lists must match in length and order, by content; a field left out here could change without
    // making two states differ.
    return initialised == other.initialised && loading == other.loading && mutating == other.mutating
        && std::ranges::equal(playlists, other.playlists, &Playlist::hasSameFields)
        && errorMessage == other.errorMessage && catalogProbes == other.catalogProbes
        && catalogProbeLoadingId == other.catalogProbeLoadingId
        && catalogAutoRefreshMinutes == other.catalogAutoRefreshMinutes;
}
