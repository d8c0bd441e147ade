/*
 * Builds the finished row for one playlist from its record, its last probe result and whether
 * catalogue work runs for it. The localizations are used during the build alone, so a language
 * change needs new tiles. Equality compares the finished texts and flags, which lets a caller tell
 * whether a row looks different.
 */
#include "features/playlists/presentation/playlist_tile.h"

#include "core/l10n/app_localizations.h"
#include "core/utils/address_redaction.h"
#include "features/playlists/data/playlist_catalog_probe_result.h"
#include "features/playlists/presentation/playlist_texts.h"

namespace {

QString savedLoginLine(const Playlist& playlist, const AppLocalizations& l10n)
{
    if (playlist.sourceType != PlaylistSourceType::Xtream) {
        return {};
    }
    // Works from the two flags, so the line tells whether a login is saved without holding any of
    // it.
    return l10n.savedLogin() + QStringLiteral(": ")
        + (playlist.hasUsername ? l10n.usernameOk() : l10n.usernameMissing()) + QStringLiteral(" · ")
        + (playlist.hasPassword ? l10n.passwordOk() : l10n.passwordMissing());
}

QString reachabilityHint(PlaylistSourceType type, const AppLocalizations& l10n)
{
    switch (type) {
    case PlaylistSourceType::M3u:
        return l10n.m3uReachabilityHint();
    case PlaylistSourceType::Xmltv:
        return l10n.xmltvReachabilityHint();
    case PlaylistSourceType::Xtream:
        break;
    }
    return {};
}

} // namespace

PlaylistTile PlaylistTile::of(
    const Playlist& playlist, const PlaylistCatalogProbeResult* probe, bool catalogBusy, const AppLocalizations& l10n)
{
    PlaylistTile tile;
    tile.playlist = playlist;
    tile.iconName = playlistSourceTypeIcon(playlist.sourceType);
    // The address goes through redaction before it joins the text, while tile.playlist keeps the
    // record as given; show this text, not the record's address.
    tile.kindAndAddress = playlistSourceTypeLabel(playlist.sourceType, l10n) + QStringLiteral(" · ")
        + redactAddressCredentials(playlist.serverUrl);
    tile.credentialsLine = savedLoginLine(playlist, l10n);
    tile.catalogBusy = catalogBusy;
    // An existing result outranks the busy flag: a row with counts keeps them during a refresh,
    // and just catalogBusy tells that work runs. Checking therefore needs both no result and busy.
    if (!probe) {
        tile.summary = catalogBusy ? PlaylistCatalogSummary::Checking : PlaylistCatalogSummary::None;
    } else if (probe->ok) {
        tile.summary = PlaylistCatalogSummary::Counts;
        tile.statChips = playlistStatChips(*probe, l10n);
        // The hint waits until the work is over; the chips stay visible meanwhile.
        if (!catalogBusy) {
            tile.summaryHint = reachabilityHint(playlist.sourceType, l10n);
        }
    } else {
        tile.summary = PlaylistCatalogSummary::Failed;
        // The cloud's own sentence, shown as it came.
        tile.summaryError = probe->message.isEmpty() ? l10n.catalogueCheckFailed() : probe->message;
    }
    return tile;
}

// Covers each field of the tile. A field added later must be compared here too, or two tiles that
// differ in it alone count as equal.
bool PlaylistTile::operator==(const PlaylistTile& other) const
{
    return playlist.hasSameFields(other.playlist) && iconName == other.iconName
        && kindAndAddress == other.kindAndAddress && credentialsLine == other.credentialsLine
        && catalogBusy == other.catalogBusy && summary == other.summary && statChips == other.statChips
        && summaryHint == other.summaryHint && summaryError == other.summaryError;
}
