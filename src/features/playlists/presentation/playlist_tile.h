#pragma once

#include "features/playlists/data/playlist.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class AppLocalizations;
struct PlaylistCatalogProbeResult;

// What the catalogue line under a playlist row shows. QML compares by name:
// `PlaylistCatalogSummary.Counts`.
namespace PlaylistCatalogSummaries {
Q_NAMESPACE
QML_NAMED_ELEMENT(PlaylistCatalogSummary)

enum class PlaylistCatalogSummary {
    None, // never probed
    Checking, // the first probe runs
    Counts, // the last probe succeeded: its count chips, maybe a running refresh, maybe a hint
    Failed, // the last probe failed: its message
};
Q_ENUM_NS(PlaylistCatalogSummary)
} // namespace PlaylistCatalogSummaries

using PlaylistCatalogSummary = PlaylistCatalogSummaries::PlaylistCatalogSummary;

// One row of the playlists page, every text ready to show.
struct PlaylistTile {
    Playlist playlist;
    QString iconName;
    // "Xtream · http://panel.example", the address without its credentials.
    QString kindAndAddress;
    // "Saved login: username ✓ · password —" for Xtream; empty for other kinds.
    QString credentialsLine;
    // The row's probe or refresh runs in the foreground.
    bool catalogBusy = false;
    PlaylistCatalogSummary summary = PlaylistCatalogSummary::None;
    QStringList statChips;
    // The reachability hint of M3U and XMLTV sources after a probe.
    QString summaryHint;
    // The failed probe's message.
    QString summaryError;

    static PlaylistTile of(const Playlist& playlist, const PlaylistCatalogProbeResult* probe, bool catalogBusy,
        const AppLocalizations& l10n);

    bool operator==(const PlaylistTile& other) const;
};
