#pragma once

#include "core/api/api_request.h"
#include "core/services/tmdb_artwork.h"
#include "core/services/tmdb_content_type.h"
#include "core/services/tmdb_tv_episode.h"

#include <QCoroTask>
#include <QFuture>
#include <QHash>
#include <QLocale>
#include <QString>
#include <memory>
#include <optional>

class ApiClient;

// A season and an episode number, as found in a provider title or chosen for a look-up.
struct SeasonEpisodeNumbers {
    qint64 season = 0;
    qint64 episode = 0;
    bool operator==(const SeasonEpisodeNumbers&) const = default;
};

// TMDB records of movies, series and episodes, looked up by the cloud on the app's
// behalf in the language of the interface. Identical look-ups in flight share one
// request, every answer is remembered for the run (per language), and once the
// cloud says the feature is off no further request is made. The static functions
// clean provider titles ("01. The.Matrix (1999) [HD]") into search titles.
class TmdbArtworkService {
public:
    explicit TmdbArtworkService(ApiClient& client);
    ~TmdbArtworkService();

    TmdbArtworkService(const TmdbArtworkService&) = delete;
    TmdbArtworkService& operator=(const TmdbArtworkService&) = delete;

    // "ar" for an Arabic locale, else "en"; a change empties every table.
    void syncAppLocale(const std::optional<QLocale>& locale);
    QString language() const;
    bool isDisabled() const;

    // The empty record when nothing is known. A request failure gives (and remembers)
    // the empty record; an answer whose record has a wrongly typed field throws
    // JsonTypeError and is not remembered.
    QCoro::Task<TmdbArtwork> resolve(
        QString title, std::optional<qint64> tmdbId, TmdbContentType type, std::optional<qint64> year);
    QCoro::Task<TmdbTvEpisode> resolveTvEpisode(qint64 episode, qint64 season, qint64 seriesTmdbId);
    QCoro::Task<std::optional<qint64>> resolveSeriesTmdbId(
        QString seriesTitle, std::optional<qint64> knownTmdbId, std::optional<qint64> year);

    // A provider title as a search title: leading numbering, years in parentheses,
    // bracketed tags and trailing notes in parentheses removed, dots between words
    // made blanks, white space collapsed.
    static QString normaliseTitle(const QString& title);
    // normaliseTitle, or the trimmed title when cleaning leaves nothing.
    static QString sanitizedPlaylistDisplayTitle(const QString& title);
    // normaliseTitle without season-and-episode markers and a trailing release tag.
    static QString sanitizedEpisodeFallbackTitle(const QString& title);
    // The first year in parentheses, e.g. 1999 in "The Matrix (1999)".
    static std::optional<qint64> extractYearFromTitle(const QString& title);
    // S01E02, s1 e02 or 1x02 forms; season 0 to 50 and episode 1 or more.
    static std::optional<SeasonEpisodeNumbers> parseSeasonEpisode(const QString& title);
    // The numbers written in the title win; else the episode's own numbers, the
    // season shown on screen, and 1 where nothing is known.
    static SeasonEpisodeNumbers episodeCoordsForTmdb(
        qint64 episodeNumber, qint64 seasonNumber, const QString& episodeTitle, qint64 screenSeason);

private:
    template <typename Record> struct Tables {
        QHash<QString, Record> results;
        // Keyed look-ups in flight; the id tells a request from a later one of the same key.
        QHash<QString, std::pair<quint64, QFuture<Record>>> inFlight;
    };

    // Outlives the service while a look-up is in flight, so an answer that arrives
    // after the service is gone writes into live memory.
    struct State {
        ApiClient* client = nullptr;
        QString language = QStringLiteral("en");
        bool disabled = false;
        quint64 nextFlightId = 0;
        Tables<TmdbArtwork> artwork;
        Tables<TmdbTvEpisode> episodes;
    };

    template <typename Record>
    static QCoro::Task<Record> shared(
        std::shared_ptr<State> state, Tables<Record> State::*tables, QString key, QString path, ApiQuery query);
    template <typename Record>
    static QCoro::Task<Record> fetch(
        std::shared_ptr<State> state, Tables<Record> State::*tables, QString key, QString path, ApiQuery query);

    std::shared_ptr<State> m_state;
};
