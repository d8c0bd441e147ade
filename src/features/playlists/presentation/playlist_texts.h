#pragma once

#include "features/playlists/data/playlist_source_type.h"

#include <QString>
#include <QStringList>
#include <optional>

class AppLocalizations;
struct PlaylistCatalogProbeResult;
struct PlaylistConnectionTestResult;

// The texts the playlist pages show about a source and about the cloud's answers,
// formatted here so that the pages only place them.

QString playlistSourceTypeLabel(PlaylistSourceType type, const AppLocalizations& l10n);
// The icon font's glyph name for the kind.
QString playlistSourceTypeIcon(PlaylistSourceType type);

// One count chip of a probe result: label, " · ", the item count (else the category
// count) and, when both counts are known, "  ·  " and the category count. None when
// neither count is known.
std::optional<QString> playlistStatChip(const QString& label, std::optional<qint64> itemCount,
    std::optional<qint64> categoryCount, const AppLocalizations& l10n);
// The chips for live, movies and series, in that order.
QStringList playlistStatChips(const PlaylistCatalogProbeResult& result, const AppLocalizations& l10n);

// What a manual catalogue reload reports after the playlist's name: the probe's count
// lines, else its message, else the success or failure word.
QString catalogProbeDetail(const PlaylistCatalogProbeResult& result, const AppLocalizations& l10n);

// The notice after a connection test: the cloud's sentence, else the success or
// failure text.
QString connectionTestNotice(const PlaylistConnectionTestResult& result, const AppLocalizations& l10n);
