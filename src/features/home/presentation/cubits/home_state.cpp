/*
 * Copies, compares and describes the states of the home page. A loaded state is changed by making
 * a copy with new rows and, where given, new lookup maps. Comparison covers the lists and maps,
 * with a row comparison of its own for continue watching.
 */
#include "features/home/presentation/cubits/home_state.h"

#include <algorithm>

namespace {

// Only these seven fields count, so a change in any other field of a row leaves two states equal.
bool sameRow(const CloudWatchProgress& a, const CloudWatchProgress& b)
{
    return a.contentId == b.contentId && a.contentType == b.contentType && a.seriesId == b.seriesId
        && a.currentPositionSeconds == b.currentPositionSeconds && a.durationSeconds == b.durationSeconds
        && a.isCompleted == b.isCompleted && a.updatedAt == b.updatedAt;
}

} // namespace

// An absent map keeps the present one, while an empty map that is passed in replaces it. Passing
// only rows therefore leaves the titles known so far untouched.
HomeLoaded HomeLoaded::copyWith(QList<CloudWatchProgress> rows, std::optional<QHash<QString, Series>> newSeriesById,
    std::optional<QHash<QString, Movie>> newCwMoviesById,
    std::optional<QHash<QString, Episode>> newCwEpisodesById) const
{
    HomeLoaded copy = *this;
    copy.continueWatching = std::move(rows);
    if (newSeriesById) {
        copy.seriesById = std::move(*newSeriesById);
    }
    if (newCwMoviesById) {
        copy.cwMoviesById = std::move(*newCwMoviesById);
    }
    if (newCwEpisodesById) {
        copy.cwEpisodesById = std::move(*newCwEpisodesById);
    }
    // Categories are not carried over: the copy has none, whatever the source held.
    copy.categories.clear();
    return copy;
}

bool operator==(const HomeLoaded& a, const HomeLoaded& b)
{
    // The row comparison takes both end iterators, so lists of different lengths are unequal and
    // are not read past their end; the order of rows matters too.
    return a.channels == b.channels && a.movies == b.movies && a.series == b.series && a.seriesById == b.seriesById
        && a.categories == b.categories && a.cwEpisodesById == b.cwEpisodesById && a.cwMoviesById == b.cwMoviesById
        && std::equal(a.continueWatching.begin(), a.continueWatching.end(), b.continueWatching.begin(),
            b.continueWatching.end(), sameRow);
}

QString homeStateText(const HomeState& state)
{
    // One overload for each state: a new alternative in the variant does not compile here until it
    // can be handled.
    struct Text {
        QString operator()(const HomeInitial&) const { return QStringLiteral("HomeInitial"); }
        QString operator()(const HomeLoading&) const { return QStringLiteral("HomeLoading"); }
        QString operator()(const HomeError& error) const { return QStringLiteral("HomeError(%1)").arg(error.message); }
        QString operator()(const HomeLoaded& loaded) const
        {
            return QStringLiteral("HomeLoaded(channels: %1, movies: %2, series: %3, categories: 0)")
                .arg(loaded.channels.size())
                .arg(loaded.movies.size())
                .arg(loaded.series.size());
        }
    };
    return std::visit(Text{}, state);
}
