#pragma once

#include "features/playlists/data/playlist.h"
#include "features/playlists/data/playlist_catalog_probe_result.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <memory>
#include <optional>

// Everything the app knows about the account's playlists at one moment. Views read
// the list itself from the holder's list model.
struct PlaylistsState {
    Q_GADGET
    Q_PROPERTY(bool initialised MEMBER initialised CONSTANT)
    Q_PROPERTY(bool loading MEMBER loading CONSTANT)
    Q_PROPERTY(bool mutating MEMBER mutating CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty CONSTANT)
    Q_PROPERTY(bool hasActive READ hasActive CONSTANT)
    Q_PROPERTY(QString activeId READ activeId CONSTANT)
    Q_PROPERTY(QString errorMessage READ errorMessageText CONSTANT)
    Q_PROPERTY(QString catalogProbeLoadingId READ catalogProbeLoadingIdText CONSTANT)
    Q_PROPERTY(int catalogAutoRefreshMinutes MEMBER catalogAutoRefreshMinutes CONSTANT)

public:
    // Results are held by pointer: a newly received result counts as a change even when
    // it reads the same as the one it replaces.
    using ProbeResults = QMap<QString, std::shared_ptr<const PlaylistCatalogProbeResult>>;

    // A load has finished at least once, successfully or not.
    bool initialised = false;
    // A non-silent load runs.
    bool loading = false;
    // An activation, creation, update or deletion runs.
    bool mutating = false;
    QList<Playlist> playlists;
    std::optional<QString> errorMessage;
    ProbeResults catalogProbes;
    // The playlist whose probe or refresh runs in the foreground.
    std::optional<QString> catalogProbeLoadingId;
    // 0 is off.
    int catalogAutoRefreshMinutes = 0;

    // The first active playlist.
    std::optional<Playlist> active() const;
    bool isEmpty() const { return playlists.isEmpty(); }

    bool operator==(const PlaylistsState& other) const;

    bool hasActive() const { return active().has_value(); }
    QString activeId() const;
    QString errorMessageText() const { return errorMessage.value_or(QString()); }
    QString catalogProbeLoadingIdText() const { return catalogProbeLoadingId.value_or(QString()); }
};

Q_DECLARE_METATYPE(PlaylistsState)
