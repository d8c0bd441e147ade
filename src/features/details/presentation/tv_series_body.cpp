/*
 * Holds the state behind the TV series page and derives its texts, addresses and rows from it.
 * setSeries stores the catalogue's record and starts a detached TMDB lookup; loadTmdb then fills
 * in the artwork, then the series' TMDB id, then the episodes of the season shown. The getters
 * compute their result on each call, preferring TMDB's values and falling back on the catalogue's,
 * so a change of state has to emit the matching signal. Each lookup carries a ticket from
 * m_seriesLoads, which is tested after an await before members are touched.
 */
#include "features/details/presentation/tv_series_body.h"

#include "core/l10n/app_localizations.h"
#include "core/platform/platform_services.h"
#include "core/services/tmdb_artwork_service.h"
#include "core/state/service_offer.h"
#include "core/utils/detached_task.h"
#include "core/utils/playlist_metadata_fallback.h"
#include "features/details/details_logging.h"
#include "features/details/presentation/series_rows.h"

#include <QLoggingCategory>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {
constexpr int castShown = 8;

// The bounds are inclusive: 1901 and 2099 pass, 1900 and an absent year don't.
bool isPlausibleYear(const std::optional<qint64>& year)
{
    return year && *year >= 1901 && *year <= 2099;
}

// Blank text becomes empty, but other text comes back untrimmed; synopsis() trims it itself.
QString nonBlank(const std::optional<QString>& text)
{
    return text && !text->trimmed().isEmpty() ? *text : QString();
}

} // namespace

TvSeriesBody::TvSeriesBody(TmdbArtworkService* tmdb, QObject* parent)
    : QObject(parent)
    , m_tmdb(tmdb)
    , m_seasonChoices(new SeasonRowsModel(this))
    , m_episodes(new EpisodeRowsModel(this))
{ }

TvSeriesBody::~TvSeriesBody()
{
    // Detached lookups hold a plain `this` and may still be suspended here. Closing the guard is
    // what tells them not to touch the members when they resume.
    m_seriesLoads.close();
}

void TvSeriesBody::setSeries(const Series& series, const std::optional<ResumeEpisode>& resume)
{
    // Both flags must be taken before m_series is overwritten. The first call alone picks the
    // season, while any change of id restarts the TMDB lookup. A repeated call with the same id
    // refreshes the record and keeps the artwork and episode records already found.
    const bool first = !m_series;
    const bool otherSeries = first || m_series->id != series.id;
    m_series = series;
    m_resume = resume;
    if (first) {
        // With a resume episode in season 3 the page opens on season 3; without one it opens on
        // the first listed season, whatever its number. With neither, the default of 1 stays.
        if (resume) {
            m_selectedSeason = resume->seasonNumber;
        } else if (!series.seasons.isEmpty()) {
            m_selectedSeason = series.seasons.first().seasonNumber;
        }
        emit seasonChanged();
    }
    if (otherSeries) {
        // What was found for the old series is cleared before the new lookup starts, so its
        // artwork and ids can't show under the new one.
        m_artwork.reset();
        m_seriesTmdbId.reset();
        m_tmdbByEpisodeId.clear();
        const AwaitGuard::Ticket ticket = m_seriesLoads.supersede();
        runDetached(
            lcDetails, "Looking the series up on TMDB", [this, series, ticket] { return loadTmdb(series, ticket); });
    }
    emit seriesChanged();
    // Sent even when the artwork is unchanged, because the hero's getters also read the
    // catalogue's record, which was just replaced.
    emit artworkChanged();
    emit resumeChanged();
    updateRows();
}

void TvSeriesBody::setWatchedEpisodeIds(const QSet<QString>& ids)
{
    m_watchedIds = ids;
    updateRows();
}

void TvSeriesBody::setResume(const std::optional<ResumeEpisode>& resume)
{
    m_resume = resume;
    emit resumeChanged();
}

bool TvSeriesBody::hasSeasonMenu() const
{
    return m_series && m_series->seasons.size() >= 2;
}

// The pointer leads into m_series and is valid only until setSeries replaces it, so don't keep it
// across an await. If the selected number isn't in the record, the first season is shown: with 4
// selected and seasons 1 and 2 present, the result is season 1. Null means there is no series or
// it has no seasons.
const Season* TvSeriesBody::season() const
{
    if (!m_series || m_series->seasons.isEmpty()) {
        return nullptr;
    }
    for (const Season& season : m_series->seasons) {
        if (season.seasonNumber == m_selectedSeason) {
            return &season;
        }
    }
    return &m_series->seasons.first();
}

QString TvSeriesBody::seasonMenuLabel() const
{
    const AppLocalizations texts = AppLocalizations::of(this);
    const Season* shown = season();
    const QString name = shown && shown->name ? shown->name->trimmed() : QString();
    return name.isEmpty() ? texts.seasonNumberLabel(m_selectedSeason) : name;
}

QString TvSeriesBody::heroTitle() const
{
    if (!m_series) {
        return {};
    }
    // The sanitized catalogue name serves twice: as the fallback handed to the helper and as the
    // result when the helper gives none.
    const QString sanitized = TmdbArtworkService::sanitizedPlaylistDisplayTitle(m_series->name);
    return PlaylistMetadataFallback::string(m_artwork ? m_artwork->title : std::nullopt, sanitized).value_or(sanitized);
}

QString TvSeriesBody::posterUrl() const
{
    const QString tmdbPoster = m_artwork ? nonBlank(m_artwork->posterUrl) : QString();
    if (!tmdbPoster.isEmpty()) {
        return tmdbPoster;
    }
    return m_series ? nonBlank(m_series->coverImage) : QString();
}

QString TvSeriesBody::backdropUrl() const
{
    const QString tmdbBackdrop = m_artwork ? nonBlank(m_artwork->backdropUrl) : QString();
    if (!tmdbBackdrop.isEmpty()) {
        return tmdbBackdrop;
    }
    const QString own = m_series ? nonBlank(m_series->backdropImage) : QString();
    // The last resort is the poster, which again tries TMDB's before the catalogue's.
    return own.isEmpty() ? posterUrl() : own;
}

QString TvSeriesBody::metadataLine() const
{
    if (!m_series) {
        return {};
    }
    // Year, rating and first genre are chosen separately, so one may come from TMDB and the next
    // from the catalogue. A year of 2019, a rating of 8.46 and the genre Drama give "2019 • 8.5⭐ •
    // Drama"; a part without a value leaves no separator behind.
    QStringList parts;
    const std::optional<qint64> tmdbYear = m_artwork ? m_artwork->year : std::nullopt;
    if (isPlausibleYear(tmdbYear)) {
        parts.append(QString::number(*tmdbYear));
    } else if (isPlausibleYear(m_series->year)) {
        parts.append(QString::number(*m_series->year));
    }
    const std::optional<double> tmdbRating = m_artwork ? m_artwork->rating : std::nullopt;
    // A rating of 0 counts as no rating, so the catalogue's gets its turn.
    if (tmdbRating && *tmdbRating > 0) {
        parts.append(QString::number(*tmdbRating, 'f', 1) + u"⭐"_s);
    } else if (m_series->rating && *m_series->rating > 0) {
        parts.append(QString::number(*m_series->rating, 'f', 1) + u"⭐"_s);
    }
    const QStringList genres
        = PlaylistMetadataFallback::genres(m_artwork ? m_artwork->genres : std::nullopt, m_series->genres);
    if (!genres.isEmpty()) {
        parts.append(genres.first().trimmed());
    }
    return parts.join(u" • "_s);
}

QString TvSeriesBody::tagline() const
{
    if (!m_series) {
        return {};
    }
    return PlaylistMetadataFallback::string(m_artwork ? m_artwork->tagline : std::nullopt, m_series->tagline)
        .value_or(QString());
}

QString TvSeriesBody::synopsis() const
{
    const QString tmdbOverview = m_artwork ? nonBlank(m_artwork->overview).trimmed() : QString();
    if (!tmdbOverview.isEmpty()) {
        return tmdbOverview;
    }
    return m_series ? nonBlank(m_series->description).trimmed() : QString();
}

QString TvSeriesBody::credits() const
{
    if (!m_series) {
        return {};
    }
    const AppLocalizations texts = AppLocalizations::of(this);
    const std::optional<TmdbArtwork>& a = m_artwork;
    QStringList lines;
    const QStringList genres = PlaylistMetadataFallback::genres(a ? a->genres : std::nullopt, m_series->genres);
    // A single genre is left out here because metadataLine already shows the first one.
    if (genres.size() > 1) {
        lines.append(genres.join(u" • "_s));
    }
    if (const auto director = PlaylistMetadataFallback::string(a ? a->director : std::nullopt, m_series->director)) {
        lines.append(texts.directorLine(*director));
    }
    const QStringList cast = PlaylistMetadataFallback::cast(a ? a->cast : std::nullopt, m_series->cast);
    if (!cast.isEmpty()) {
        lines.append(texts.castLine(cast.mid(0, castShown).join(u", "_s)));
    }
    if (const auto rated
        = PlaylistMetadataFallback::string(a ? a->certification : std::nullopt, m_series->contentRating)) {
        lines.append(texts.ratedLine(*rated));
    }
    return lines.join(u'\n');
}

QString TvSeriesBody::trailerUrl() const
{
    // The catalogue's own trailer is used both before the artwork arrives and when the artwork has
    // no trailer.
    if (m_artwork) {
        if (const std::optional<QString> tmdbTrailer = m_artwork->trailerUrl()) {
            return *tmdbTrailer;
        }
    }
    return m_series ? SeriesRows::playlistTrailerUrl(*m_series) : QString();
}

QString TvSeriesBody::continueLabel() const
{
    if (!m_resume) {
        return {};
    }
    return AppLocalizations::of(this).continueSeriesEpisode(m_resume->seasonNumber, m_resume->episodeNumber);
}

void TvSeriesBody::selectSeason(int seasonNumber)
{
    m_selectedSeason = seasonNumber;
    emit seasonChanged();
    // The rows switch at once with whatever TMDB records are already held; the lookup below fills
    // in the rest later.
    updateRows();
    // This takes the current ticket rather than superseding it, so a series lookup still under way
    // goes on. If the series' TMDB id isn't known yet, refreshEpisodes returns at once, and
    // loadTmdb later calls it for the season selected by then.
    const AwaitGuard::Ticket ticket = m_seriesLoads.ticket();
    runDetached(lcDetails, "Looking episodes up on TMDB", [this, ticket] { return refreshEpisodes(ticket); });
}

// The id resolved by loadTmdb wins over the one in the catalogue's record. Playback uses this,
// while refreshEpisodes waits for the resolved one.
std::optional<qint64> TvSeriesBody::knownSeriesTmdbId() const
{
    if (m_seriesTmdbId) {
        return m_seriesTmdbId;
    }
    return m_series ? m_series->tmdbId : std::nullopt;
}

PlaybackChoice TvSeriesBody::continuePlayback() const
{
    if (!m_resume || !m_series) {
        return {};
    }
    const CloudWatchProgress& row = m_resume->progress;
    return PlaybackChoice::episode(m_resume->episodeId, row.currentPositionSeconds, row.durationSeconds,
        row.isCompleted, m_series->id, knownSeriesTmdbId());
}

PlaybackChoice TvSeriesBody::episodePlayback(const QString& episodeId) const
{
    if (!m_series) {
        return {};
    }
    return PlaybackChoice::episode(episodeId, 0, std::nullopt, false, m_series->id, knownSeriesTmdbId());
}

void TvSeriesBody::openTrailer() const
{
    PlatformServices* platform = ServiceOffer<PlatformServices>::find();
    const QUrl url(trailerUrl());
    // Without the platform service or a usable address the call does nothing.
    if (platform && url.isValid() && !url.isEmpty()) {
        openExternalLink(platform->urlLauncher(), url);
    }
}

// Rebuilds both lists from the current state. It must run after each change to the series, the
// selected season, the watched ids or the TMDB records; without a series both lists become empty.
void TvSeriesBody::updateRows()
{
    const AppLocalizations texts = AppLocalizations::of(this);
    QList<SeasonRow> choices;
    if (m_series) {
        for (const Season& each : m_series->seasons) {
            // The empty id sets keep watched and started counts off the card; its subtitle is then
            // replaced by the active mark or nothing.
            SeasonRow row = SeriesRows::seasonCard(texts, each, {}, {}, m_selectedSeason);
            row.subtitle = row.selected ? texts.active() : QString();
            choices.append(row);
        }
    }
    m_seasonChoices->setRows(choices);
    QList<EpisodeRow> rows;
    if (const Season* shown = season()) {
        for (const Episode& episode : shown->episodes) {
            rows.append(SeriesRows::tvEpisodeRow(
                texts, episode, m_tmdbByEpisodeId.value(episode.id), m_watchedIds.contains(episode.id)));
        }
    }
    m_episodes->setRows(rows);
}

// The series is taken by value because the coroutine outlives the reference its caller was given,
// and m_series may change while it is suspended.
QCoro::Task<> TvSeriesBody::loadTmdb(Series series, AwaitGuard::Ticket ticket)
{
    if (!m_tmdb) {
        co_return;
    }
    const QString title = TmdbArtworkService::sanitizedPlaylistDisplayTitle(series.name);
    if (title.isEmpty()) {
        co_return;
    }
    // A missing year is looked for in the raw name, not in the sanitized title.
    const std::optional<qint64> year
        = series.year ? series.year : TmdbArtworkService::extractYearFromTitle(series.name);
    TmdbArtworkService& tmdb = *m_tmdb;
    const TmdbArtwork artwork = co_await tmdb.resolve(title, series.tmdbId, TmdbContentType::series, year);
    // During the await another series may have been set or the page destroyed, so nothing of
    // `this` may be touched before this test.
    if (!ticket.live()) {
        co_return;
    }
    // An answer that adds nothing is normally dropped, leaving m_artwork empty and the getters on
    // the catalogue's values. It is still kept when the catalogue has a trailer of its own.
    if (artwork.hasEnrichment() || !SeriesRows::playlistTrailerUrl(series).isEmpty()) {
        m_artwork = artwork;
        emit artworkChanged();
    }
    // The id found with the artwork takes precedence over the catalogue's as the starting point
    // for resolving the series' id.
    const std::optional<qint64> known = artwork.tmdbId ? artwork.tmdbId : series.tmdbId;
    const std::optional<qint64> seriesTmdbId = co_await tmdb.resolveSeriesTmdbId(title, known, year);
    if (!ticket.live()) {
        co_return;
    }
    // Must be stored before the call below, which returns at once without a positive id.
    m_seriesTmdbId = seriesTmdbId;
    co_await refreshEpisodes(ticket);
}

QCoro::Task<> TvSeriesBody::refreshEpisodes(AwaitGuard::Ticket ticket)
{
    const Season* shown = season();
    if (!m_tmdb || !shown || shown->episodes.isEmpty() || !m_seriesTmdbId || *m_seriesTmdbId <= 0) {
        co_return;
    }
    // Each publication replaces the whole map and rebuilds the rows, so the list improves as
    // records come in.
    const EpisodeTmdbLookup::Publish publish = [this](const EpisodeTmdbRecords& records) {
        m_tmdbByEpisodeId = records;
        updateRows();
    };
    // Copied because `shown` points into m_series, which setSeries may replace while the lookup is
    // suspended.
    const QList<Episode> episodes = shown->episodes;
    co_await EpisodeTmdbLookup::run(
        *m_tmdb, *m_seriesTmdbId, m_selectedSeason, episodes, m_tmdbByEpisodeId, ticket, publish);
}
