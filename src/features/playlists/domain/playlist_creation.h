#pragma once

#include "features/playlists/data/create_playlist_request.h"
#include "features/playlists/data/playlist.h"

#include <QCoroTask>

// Adds a playlist to the account for pages outside the playlist pages (the manual
// server set-up). The playlists state holder carries it out, so its list follows;
// pages reach it as this interface through the graph.
class PlaylistCreation {
public:
    virtual ~PlaylistCreation() = default;

    // Fails with the cloud's refusal.
    virtual QCoro::Task<Playlist> create(CreatePlaylistRequest request) = 0;
};
