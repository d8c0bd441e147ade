#pragma once

#include "core/content/cloud_watch_progress.h"
#include "core/content/episode.h"
#include "core/content/movie.h"
#include "core/content/series.h"
#include "features/home/domain/continue_watching_card.h"

#include <QHash>
#include <QList>

class AppLocalizations;

// The cards of a continue-watching rail, the same on home and history: for each
// unfinished row a movie card, an episode card or a series card, depending on which
// titles are known; a row whose title is unknown gives no card.
class ContinueWatchingCards {
public:
    struct KnownTitles {
        QHash<QString, Movie> movies;
        QHash<QString, Episode> episodes;
        QHash<QString, Series> series;

        void addMovies(const QList<Movie>& list)
        {
            for (const Movie& movie : list) {
                movies.insert(movie.id, movie);
            }
        }
        void addEpisodes(const QList<Episode>& list)
        {
            for (const Episode& episode : list) {
                episodes.insert(episode.id, episode);
            }
        }
    };

    static QList<ContinueWatchingCard> build(
        const QList<CloudWatchProgress>& rows, const KnownTitles& known, const AppLocalizations& texts);

private:
    static std::optional<ContinueWatchingCard> cardFor(
        const CloudWatchProgress& row, const KnownTitles& known, const AppLocalizations& texts);
};
