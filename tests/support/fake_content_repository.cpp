/*
 * Answers catalogue requests from public lists that a test fills beforehand, and logs what was
 * asked. An operation first passes through record(), directly or by way of throwIfFailing(), which
 * logs it and looks it up in `failing`; after that it gives an empty answer, throws, or reads the
 * lists. QCoro tasks start at once and nothing here suspends, so the log entry and any change are
 * in place before the task is awaited.
 */
#include "fake_content_repository.h"

#include "core/content/kids_content_blocked_exception.h"

namespace tavrin::test {

namespace {

// The records of one page: `limit` items from (page - 1) * limit on.
template <typename Record> QList<Record> pageOf(const QList<Record>& records, int limit, int page)
{
    if (limit <= 0 || page <= 0) {
        return {};
    }
    // With limit 20, page 3 starts at index 40. Widening before the multiplication keeps a large
    // page number from overflowing int, and mid() cuts the last page short or returns nothing past
    // the end.
    return records.mid(qsizetype(page - 1) * limit, limit);
}

// The result follows the order of `ids`, not of `records`. An id without a record is left out, and
// an id listed twice yields its record twice; the break takes the first record when several share
// an id.
template <typename Record> QList<Record> resolve(const QStringList& ids, const QList<Record>& records)
{
    QList<Record> resolved;
    for (const QString& id : ids) {
        for (const Record& record : records) {
            if (record.id == id) {
                resolved.append(record);
                break;
            }
        }
    }
    return resolved;
}

template <typename Record> std::optional<Record> findById(const QList<Record>& records, const QString& id)
{
    for (const Record& record : records) {
        if (record.id == id) {
            return record;
        }
    }
    return std::nullopt;
}

// An unset or empty filter lets everything through. A set one must equal the value, so filter
// "news" turns away a record whose value is unset.
bool matches(const std::optional<QString>& filter, const std::optional<QString>& value)
{
    return !filter || filter->isEmpty() || filter == value;
}

} // namespace

bool FakeContentRepository::record(const QString& operation, const QString& argument)
{
    // Logged before the failure test, so a failed call shows up in `calls` too. The test is for
    // null, not empty: the default argument gives "getMovies", while an empty but non-null query
    // gives "search:".
    calls.append(argument.isNull() ? operation : operation + u':' + argument);
    return failing.contains(operation);
}

void FakeContentRepository::throwIfFailing(const QString& operation, const QString& argument)
{
    if (record(operation, argument)) {
        throw FakeFailure(operation);
    }
}

QCoro::Task<QList<Channel>> FakeContentRepository::getChannels(
    int limit, std::optional<QString> groupId, int page, std::optional<QString>)
{
    if (record(QStringLiteral("getChannels"))) {
        co_return {};
    }
    // Filtering comes before paging, so limit and page count matching channels: with 5 matches and
    // limit 2, page 3 holds the fifth.
    QList<Channel> filtered;
    for (const Channel& channel : std::as_const(channels)) {
        if (matches(groupId, channel.groupId)) {
            filtered.append(channel);
        }
    }
    co_return pageOf(filtered, limit, page);
}

QCoro::Task<QList<Movie>> FakeContentRepository::getMovies(
    int limit, std::optional<QString> categoryId, int page, std::optional<QString>)
{
    if (record(QStringLiteral("getMovies"))) {
        co_return {};
    }
    QList<Movie> filtered;
    for (const Movie& movie : std::as_const(movies)) {
        if (matches(categoryId, movie.categoryId)) {
            filtered.append(movie);
        }
    }
    co_return pageOf(filtered, limit, page);
}

QCoro::Task<QList<Series>> FakeContentRepository::getSeries(
    int limit, std::optional<QString>, int page, std::optional<QString>)
{
    if (record(QStringLiteral("getSeries"))) {
        co_return {};
    }
    co_return pageOf(series, limit, page);
}

QCoro::Task<std::optional<Movie>> FakeContentRepository::getMovieById(QString id, bool)
{
    // `failing` is tested first, so a failing look-up throws FakeFailure even for a blocked id.
    // The exception is kept in the task and reaches the caller at the await.
    throwIfFailing(QStringLiteral("getMovieById"), id);
    // A blocked id throws whether or not a movie has it; an unknown id that is not blocked answers
    // nullopt.
    if (kidsBlockedIds.contains(id)) {
        throw KidsContentBlockedException();
    }
    co_return findById(movies, id);
}

QCoro::Task<std::optional<Series>> FakeContentRepository::getSeriesById(QString id, bool)
{
    throwIfFailing(QStringLiteral("getSeriesById"), id);
    if (kidsBlockedIds.contains(id)) {
        throw KidsContentBlockedException();
    }
    co_return findById(series, id);
}

QCoro::Task<std::optional<Episode>> FakeContentRepository::getEpisodeById(QString id, std::optional<QString>)
{
    throwIfFailing(QStringLiteral("getEpisodeById"), id);
    co_return findById(episodes, id);
}

QCoro::Task<QList<Episode>> FakeContentRepository::getEpisodes(QString seriesId, int seasonNumber)
{
    if (record(QStringLiteral("getEpisodes"), seriesId)) {
        co_return {};
    }
    QList<Episode> inSeason;
    for (const Episode& episode : std::as_const(episodes)) {
        if (episode.seriesId == seriesId && episode.seasonNumber == seasonNumber) {
            inSeason.append(episode);
        }
    }
    co_return inSeason;
}

QCoro::Task<CategoriesBundle> FakeContentRepository::getCategories()
{
    if (record(QStringLiteral("getCategories"))) {
        co_return {};
    }
    co_return categories;
}

QCoro::Task<CatalogSearchResults> FakeContentRepository::search(QString query, int, int)
{
    // The query goes into the log only; the prepared results come back unchanged whatever the
    // query, limit and page.
    if (record(QStringLiteral("search"), query)) {
        co_return {};
    }
    co_return searchResults;
}

QCoro::Task<QList<Channel>> FakeContentRepository::getFavoriteChannels(QString profileId)
{
    if (record(QStringLiteral("getFavoriteChannels"), profileId)) {
        co_return {};
    }
    co_return resolve(favoriteChannelIds, channels);
}

QCoro::Task<QList<Movie>> FakeContentRepository::getFavoriteMovies(QString profileId)
{
    if (record(QStringLiteral("getFavoriteMovies"), profileId)) {
        co_return {};
    }
    co_return resolve(favoriteMovieIds, movies);
}

QCoro::Task<QList<Series>> FakeContentRepository::getFavoriteSeries(QString profileId)
{
    if (record(QStringLiteral("getFavoriteSeries"), profileId)) {
        co_return {};
    }
    co_return resolve(favoriteSeriesIds, series);
}

QCoro::Task<QList<Episode>> FakeContentRepository::getRecentEpisodes()
{
    if (record(QStringLiteral("getRecentEpisodes"))) {
        co_return {};
    }
    co_return recentEpisodes;
}

QCoro::Task<QList<Movie>> FakeContentRepository::getRecentMovies()
{
    throwIfFailing(QStringLiteral("getRecentMovies"));
    co_return recentMovies;
}

QCoro::Task<QList<Channel>> FakeContentRepository::getRecentChannels()
{
    if (record(QStringLiteral("getRecentChannels"))) {
        co_return {};
    }
    co_return recentChannels;
}

QCoro::Task<QList<QJsonObject>> FakeContentRepository::searchTmdb(QString title, QString)
{
    if (record(QStringLiteral("searchTmdb"), title)) {
        co_return {};
    }
    co_return tmdbCandidates;
}

QCoro::Task<> FakeContentRepository::saveTmdbOverride(QString contentId, QString contentType, qint64 tmdbId)
{
    // Throws before the append, so savedOverrides holds successful saves alone. Saving a title
    // again adds another entry.
    throwIfFailing(QStringLiteral("saveTmdbOverride"), contentId);
    savedOverrides.append({contentId, contentType, tmdbId});
    co_return;
}

void FakeContentRepository::invalidatePreviewListCache()
{
    // The result is ignored, so naming this operation in `failing` changes nothing: the call is
    // logged and the counter rises.
    record(QStringLiteral("invalidatePreviewListCache"));
    ++previewInvalidations;
}

void FakeContentRepository::clearDetailCaches()
{
    record(QStringLiteral("clearDetailCaches"));
    ++detailCacheClears;
}

void FakeContentRepository::clearProfileCaches()
{
    record(QStringLiteral("clearProfileCaches"));
    ++profileCacheClears;
}

} // namespace tavrin::test
