#pragma once

#include "features/playlists/data/create_playlist_request.h"
#include "features/playlists/data/playlist.h"
#include "features/playlists/data/playlist_catalog_probe_result.h"
#include "features/playlists/data/playlist_catalog_refresh_result.h"
#include "features/playlists/data/playlist_connection_test_result.h"
#include "features/playlists/data/test_playlist_connection_request.h"
#include "features/playlists/data/update_playlist_request.h"

#include <QCoroTask>
#include <QList>
#include <QString>

class ApiClient;
class ApiError;
class PlaylistsException;

// The client side of the cloud's playlist endpoints. A request that fails fails with a
// PlaylistsException; a reply that arrives but does not convert fails with a
// PlaylistReplyFormatError instead. Nothing is cached, logged or retried here beyond
// what the REST client does.
class PlaylistsRepository {
public:
    explicit PlaylistsRepository(ApiClient& client);

    // In the order of the reply; one record that does not convert fails the whole list.
    QCoro::Task<QList<Playlist>> list();
    QCoro::Task<Playlist> activate(QString id);
    QCoro::Task<Playlist> create(CreatePlaylistRequest request);
    QCoro::Task<Playlist> update(QString id, UpdatePlaylistRequest request);
    QCoro::Task<> deletePlaylist(QString id);
    QCoro::Task<PlaylistConnectionTestResult> testConnection(TestPlaylistConnectionRequest request);
    // The cloud tests the stored description with the stored credentials.
    QCoro::Task<PlaylistConnectionTestResult> testSavedConnection(QString id);
    QCoro::Task<PlaylistCatalogProbeResult> probeCatalog(QString id);
    // The cloud answers when its import has finished, which may take many minutes.
    QCoro::Task<PlaylistCatalogRefreshResult> refreshCatalog(QString id, bool force);

    // The failure a failed request is reported with: fixed texts for a missing playlist,
    // a misconfigured base URL and a missing connection, else the cloud's own message and code.
    static PlaylistsException mapApiError(const ApiError& error);

private:
    ApiClient& m_client;
};
