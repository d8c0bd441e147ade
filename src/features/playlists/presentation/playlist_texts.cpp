/*
 * Turns source kinds, probe counts and result messages into text in the language of the
 * localizations passed in. Chips and probe detail both walk the same per-kind list of counts, so
 * they agree on order and labels. Where there are no counts to show, or a connection test is
 * reported, the text comes from one shared choice between the message and a fallback. Nothing is
 * kept between calls.
 */
#include "features/playlists/presentation/playlist_texts.h"

#include "core/l10n/app_localizations.h"
#include "features/playlists/data/playlist_catalog_probe_result.h"
#include "features/playlists/data/playlist_connection_test_result.h"
#include "features/playlists/presentation/widgets/playlist_outcome_message.h"

namespace {

// An unset count means unknown and differs from zero, which is shown as a number.
struct CountsOfKind {
    QString label;
    std::optional<qint64> items;
    std::optional<qint64> categories;
};

// The order here is the order of the chips and of the detail's parts.
QList<CountsOfKind> countsByKind(const PlaylistCatalogProbeResult& result, const AppLocalizations& l10n)
{
    return {
        {l10n.contentLive(), result.liveItemCount, result.liveCategoryCount},
        {l10n.contentMovies(), result.vodItemCount, result.vodCategoryCount},
        {l10n.contentSeries(), result.seriesItemCount, result.seriesCategoryCount},
    };
}

// The cloud's sentence when it sent one, else the caller's success or failure text.
QString outcomeText(
    bool ok, const QString& message, const QString& succeeded, const QString& failed, const AppLocalizations& l10n)
{
    const PlaylistOutcomeMessage outcome = PlaylistOutcomeMessage::of(ok, message);
    switch (outcome.kind) {
    case PlaylistOutcomeMessage::Kind::CloudMessage:
        return l10n.resolvePlaylistError(outcome.message);
    case PlaylistOutcomeMessage::Kind::Succeeded:
        return succeeded;
    case PlaylistOutcomeMessage::Kind::Failed:
        // Failed shares the return below the switch.
        break;
    }
    return failed;
}

} // namespace

QString playlistSourceTypeLabel(PlaylistSourceType type, const AppLocalizations& l10n)
{
    switch (type) {
    case PlaylistSourceType::M3u:
        return l10n.sourceM3U();
    case PlaylistSourceType::Xmltv:
        return l10n.sourceXmltv();
    case PlaylistSourceType::Xtream:
        break;
    }
    return l10n.xtream();
}

QString playlistSourceTypeIcon(PlaylistSourceType type)
{
    switch (type) {
    case PlaylistSourceType::M3u:
        return QStringLiteral("playlist_play");
    case PlaylistSourceType::Xmltv:
        return QStringLiteral("calendar_month");
    case PlaylistSourceType::Xtream:
        break;
    }
    return QStringLiteral("cast_connected");
}

std::optional<QString> playlistStatChip(const QString& label, std::optional<qint64> itemCount,
    std::optional<qint64> categoryCount, const AppLocalizations& l10n)
{
    // Tests whether the counts are set, not their values: 0 items still makes a chip.
    if (!itemCount && !categoryCount) {
        return std::nullopt;
    }
    // For "Movies" with 120 items and 8 categories this gives "Movies · 120", and the category
    // text for 8 follows. With 8 categories alone it gives "Movies · 8".
    QString chip = label + QStringLiteral(" · ") + QString::number(itemCount ? *itemCount : *categoryCount);
    if (itemCount && categoryCount) {
        chip += QStringLiteral("  ·  ") + l10n.chipSublabel(*categoryCount);
    } else if (categoryCount) {
        // The category count already stands as the main number, so just the noun is added to say
        // what was counted.
        chip += QStringLiteral("  ·  ") + l10n.categoriesNoun();
    }
    return chip;
}

QStringList playlistStatChips(const PlaylistCatalogProbeResult& result, const AppLocalizations& l10n)
{
    QStringList chips;
    for (const auto& kind : countsByKind(result, l10n)) {
        // A kind without counts is left out, so the list holds from zero to three chips.
        if (auto chip = playlistStatChip(kind.label, kind.items, kind.categories, l10n)) {
            chips.append(*chip);
        }
    }
    return chips;
}

QString catalogProbeDetail(const PlaylistCatalogProbeResult& result, const AppLocalizations& l10n)
{
    if (result.ok) {
        QStringList lines;
        for (const auto& kind : countsByKind(result, l10n)) {
            const QString line = l10n.catalogProbeLine(kind.label, kind.items, kind.categories);
            if (!line.isEmpty()) {
                lines.append(line);
            }
        }
        // A successful probe without a single line falls through to the message, or to the success
        // word, so the detail does not end up as an empty join.
        if (!lines.isEmpty()) {
            return lines.join(QStringLiteral(" · "));
        }
    }
    return outcomeText(result.ok, result.message, l10n.ok(), l10n.probeFailed(), l10n);
}

QString connectionTestNotice(const PlaylistConnectionTestResult& result, const AppLocalizations& l10n)
{
    return outcomeText(result.ok, result.message, l10n.connectionOk(), l10n.playlistErrorRequestFailed(), l10n);
}
