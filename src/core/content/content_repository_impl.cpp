/*
 * Answers catalogue reads from the REST client, with small caches in front. List pages go through
 * fetchPage(), movie and series look-ups through fetchTitle(), and favorites and recent lists
 * combine ids from the cloud with records from those two. Remembered state is short list pages,
 * title details, the history and a running category request. Before a wait a coroutine takes a
 * ticket, and afterwards it checks the ticket before storing an answer or using the repository
 * again. Clearing a cache also supersedes its tickets, so an answer asked for earlier is not
 * stored afterwards. List reads log a failure and return an empty list, while title look-ups and
 * the override rethrow.
 */
#include "core/content/content_repository_impl.h"

#include "core/api/api_client.h"
#include "core/api/api_url.h"
#include "core/api/cloud_answer.h"
#include "core/api/tavrin_api_errors.h"
#include "core/content/catalog_answers.h"
#include "core/content/cloud_favorite.h"
#include "core/content/cloud_list_rows.h"
#include "core/content/content_logging.h"
#include "core/content/content_sync_service.h"
#include "core/content/episode_resolution.h"
#include "core/content/kids_content_blocked_exception.h"
#include "core/content/malformed_answer_error.h"
#include "core/content/parallel_tasks.h"

#include <QCoroFuture>
#include <QJsonArray>
#include <QPromise>
#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// What tells the three kinds of catalogue pages apart.
template <typename Record> struct PageKind;

// `name` is both the request path and the first part of the preview cache key, so it must differ
// between the kinds. Channels are filtered by group, the other two by category.
template <> struct PageKind<Channel> {
    static constexpr QLatin1StringView name{"channels"};
    static constexpr QLatin1StringView filterKey{"group_id"};
};

template <> struct PageKind<Movie> {
    static constexpr QLatin1StringView name{"movies"};
    static constexpr QLatin1StringView filterKey{"category_id"};
};

template <> struct PageKind<Series> {
    static constexpr QLatin1StringView name{"series"};
    static constexpr QLatin1StringView filterKey{"category_id"};
};

// The `type` a favorites request asks for, and the kinds of row it accepts in the answer.
template <typename Record> struct FavoriteKind;

// The request asks for "live", but a row counts as a channel under either name.
template <> struct FavoriteKind<Channel> {
    static constexpr QLatin1StringView type{"live"};
    static constexpr std::array accepted{QLatin1StringView("live"), QLatin1StringView("channel")};
};

template <> struct FavoriteKind<Movie> {
    static constexpr QLatin1StringView type{"movie"};
    static constexpr std::array accepted{QLatin1StringView("movie")};
};

template <> struct FavoriteKind<Series> {
    static constexpr QLatin1StringView type{"series"};
    static constexpr std::array accepted{QLatin1StringView("series")};
};

// A single title of the catalogue: where it is asked for and how it is named in diagnostics.
template <typename Title> struct TitleKind;

template <> struct TitleKind<Movie> {
    static constexpr QLatin1StringView path{"/movies/"};
    static constexpr QLatin1StringView label{"movie"};
};

template <> struct TitleKind<Series> {
    static constexpr QLatin1StringView path{"/series/"};
    static constexpr QLatin1StringView label{"series"};
};

QString failureText(const std::exception& failure)
{
    return QString::fromUtf8(failure.what());
}

void logFailure(const QString& context, const QString& failure)
{
    // noquote() keeps Qt from putting quotation marks around the text and escaping it.
    qCDebug(lcContent).noquote() << context + failure;
}

bool isBlank(const std::optional<QString>& text)
{
    return !text || text->trimmed().isEmpty();
}

qint64 ageMs(const QDateTime& since, const Clock& clock)
{
    return clock.nowMs() - since.toMSecsSinceEpoch();
}

// kind|filter|page|limit|sort, e.g. "movies||1|15|".
QString previewKey(QLatin1StringView kind, const std::optional<QString>& filterId, int page, int limit,
    const std::optional<QString>& sort)
{
    // An absent filter or sort gives the same key as an empty one, just as both leave the
    // parameter out of the request.
    return QStringList{QString(kind), filterId.value_or(QString()), QString::number(page), QString::number(limit),
        sort.value_or(QString())}
        .join(u'|');
}

// Index of records by id; a later record with the same id wins.
template <typename Record> QHash<QString, Record> indexById(const QList<Record>& records)
{
    QHash<QString, Record> index;
    index.reserve(records.size());
    for (const Record& record : records) {
        index.insert(record.id, record);
    }
    return index;
}

// A history movie with its missing pictures taken from the catalogue's record.
Movie withCatalogueArtwork(const Movie& movie, const Movie& catalogue)
{
    // Fields are copied one by one, so a field of Movie that is not named here keeps its default
    // in the result.
    Movie copy;
    copy.id = movie.id;
    copy.name = movie.name;
    // The history movie's own picture wins unless it is blank. If the catalogue has none either,
    // the movie's value stays as it was.
    copy.coverImage = isBlank(movie.coverImage) && catalogue.coverImage ? catalogue.coverImage : movie.coverImage;
    copy.backdropImage
        = isBlank(movie.backdropImage) && catalogue.backdropImage ? catalogue.backdropImage : movie.backdropImage;
    copy.rating = movie.rating;
    copy.year = movie.year;
    copy.duration = movie.duration;
    copy.categoryId = movie.categoryId;
    copy.categoryName = movie.categoryName;
    copy.description = movie.description;
    copy.streamUrl = movie.streamUrl;
    copy.quality = movie.quality;
    return copy;
}

} // namespace

ContentRepositoryImpl::ContentRepositoryImpl(
    ContentSyncService& syncService, ApiClient& api, const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_sync(syncService)
    , m_api(api)
    , m_clock(clock)
{
    // With this object as receiver, Qt drops the connection when either side is destroyed.
    connect(&syncService, &ContentSyncService::historyChanged, this, &ContentRepositoryImpl::forgetHistory);
}

QCoro::Task<QList<Channel>> ContentRepositoryImpl::getChannels(
    int limit, std::optional<QString> groupId, int page, std::optional<QString> sort)
{
    return fetchPage<Channel>(limit, std::move(groupId), page, std::move(sort));
}

QCoro::Task<QList<Movie>> ContentRepositoryImpl::getMovies(
    int limit, std::optional<QString> categoryId, int page, std::optional<QString> sort)
{
    return fetchPage<Movie>(limit, std::move(categoryId), page, std::move(sort));
}

QCoro::Task<QList<Series>> ContentRepositoryImpl::getSeries(
    int limit, std::optional<QString> categoryId, int page, std::optional<QString> sort)
{
    return fetchPage<Series>(limit, std::move(categoryId), page, std::move(sort));
}

// Gets one list page, from the preview cache when the page is short and fresh enough, else from
// the cloud. A failure of the request or the decoding is logged and gives an empty list, which is
// not cached, so the next call asks again.
template <typename Record>
QCoro::Task<QList<Record>> ContentRepositoryImpl::fetchPage(
    int limit, std::optional<QString> filterId, int page, std::optional<QString> sort)
{
    using Kind = PageKind<Record>;
    const QString key = previewKey(Kind::name, filterId, page, limit, sort);
    // Longer pages are neither looked up nor stored, so the cache holds short lists and not whole
    // catalogue pages.
    const bool previewable = limit >= 1 && limit <= previewLimit;
    if (previewable) {
        const auto cached = m_previewListCache.constFind(key);
        if (cached != m_previewListCache.constEnd()) {
            // An entry exactly previewMaxAge old still counts. An older one is erased here and
            // fetched anew below.
            if (ageMs(cached->storedAt, m_clock) <= std::chrono::milliseconds(previewMaxAge).count()) {
                // The entry can hold a list of any of the three kinds; the kind's name in the key
                // ensures that this is the right one.
                co_return std::get<QList<Record>>(cached->records);
            }
            m_previewListCache.erase(cached);
        }
    }

    ApiQuery query;
    if (filterId && !filterId->isEmpty()) {
        query.append({Kind::filterKey, *filterId});
    }
    query.append({u"page"_s, QString::number(page)});
    query.append({u"limit"_s, QString::number(limit)});
    if (sort && !sort->isEmpty()) {
        query.append({u"sort"_s, *sort});
    }

    // Taken before the request: an invalidation during the wait makes the ticket stale, and the
    // answer then goes to the caller without being stored.
    const AwaitGuard::Ticket cacheable = m_previewAnswers.ticket();
    try {
        const ApiResponse response = co_await m_api.get(u"/"_s + Kind::name, query);
        std::optional<QList<Record>> records = cataloguePageRecords<Record>(response);
        // An answer that yields no records is not cached either.
        if (!records) {
            co_return {};
        }
        if (previewable && cacheable.live()) {
            // The cache takes a copy, which is why the list can be moved out to the caller below.
            m_previewListCache.insert(key, {m_clock.now(), *records});
        }
        co_return std::move(*records);
    } catch (const std::exception& failure) {
        logFailure(u"Error fetching "_s + Kind::name + u": "_s, failureText(failure));
    }
    co_return {};
}

QCoro::Task<std::optional<Movie>> ContentRepositoryImpl::getMovieById(QString id, bool bypassCache)
{
    return fetchTitle<Movie>(std::move(id), bypassCache);
}

QCoro::Task<std::optional<Series>> ContentRepositoryImpl::getSeriesById(QString id, bool bypassCache)
{
    return fetchTitle<Series>(std::move(id), bypassCache);
}

// fetchTitle() picks its cache by type through this function, so one body serves movies and
// series.
template <> QHash<QString, ContentRepositoryImpl::CacheEntry<Movie>>& ContentRepositoryImpl::detailCache<Movie>()
{
    return m_movieDetailCache;
}

template <> QHash<QString, ContentRepositoryImpl::CacheEntry<Series>>& ContentRepositoryImpl::detailCache<Series>()
{
    return m_seriesDetailCache;
}

// Looks a title up in its cache, then in the cloud. A 404 or a status other than 200 means no such
// title, a kids refusal has its own exception, and other failures are logged and rethrown. Missing
// titles are not cached, so asking again sends another request.
template <typename Title>
QCoro::Task<std::optional<Title>> ContentRepositoryImpl::fetchTitle(QString id, bool bypassCache)
{
    using Kind = TitleKind<Title>;
    // Without an id the path would end at "/movies/" or "/series/" and name no title.
    if (id.isEmpty()) {
        co_return std::nullopt;
    }
    if (!bypassCache) {
        const auto& cache = detailCache<Title>();
        const auto cached = cache.constFind(id);
        // An expired entry is not erased here; the next answer stored under the id replaces it.
        if (cached != cache.constEnd() && m_clock.now() <= cached->expiresAt) {
            co_return cached->value;
        }
    }

    const AwaitGuard::Ticket cacheable = m_detailAnswers.ticket();
    // Declared outside the try block so that the handler covers the request alone. Errors from
    // checking or decoding the answer below reach the caller without being logged here.
    std::optional<ApiResponse> response;
    try {
        response = co_await m_api.get(Kind::path + encodePathSegment(id));
    } catch (const ApiError& failure) {
        // Tested before the general handling, so that callers can tell a refusal from a failed
        // request.
        if (isKidsContentBlocked(failure)) {
            throw KidsContentBlockedException();
        }
        // Comes before the log line because a missing title is an ordinary answer.
        if (failure.statusCode() == 404) {
            co_return std::nullopt;
        }
        logFailure(u"Error fetching "_s + Kind::label + u' ' + id + u": "_s, failureText(failure));
        throw;
    }
    if (response->statusCode != 200) {
        co_return std::nullopt;
    }
    if (!response->data.isObject()) {
        throw MalformedAnswerError(u"The "_s + Kind::label + u" answer is not an object"_s);
    }
    Title title = Title::fromJson(response->data.toObject());
    // bypassCache skips the store as well as the look-up, so an entry already cached stays as it
    // is until it expires.
    if (!bypassCache && cacheable.live()) {
        // The lifetime counts from the arrival of the answer, not from the request.
        detailCache<Title>().insert(id, {title, m_clock.now().addSecs(detailLifetime.count())});
    }
    co_return title;
}

// Episodes are not cached, so each call with an id sends a request. The series id is passed along
// as a parameter when it is known.
QCoro::Task<std::optional<Episode>> ContentRepositoryImpl::getEpisodeById(QString id, std::optional<QString> seriesId)
{
    if (id.isEmpty()) {
        co_return std::nullopt;
    }
    ApiQuery query;
    if (seriesId && !seriesId->isEmpty()) {
        query.append({u"series_id"_s, *seriesId});
    }
    std::optional<ApiResponse> response;
    try {
        response = co_await m_api.get(u"/episodes/"_s + encodePathSegment(id), query);
    } catch (const ApiError& failure) {
        if (failure.statusCode() == 404) {
            co_return std::nullopt;
        }
        logFailure(u"Error fetching episode "_s + id + u": "_s, failureText(failure));
        throw;
    }
    // An answer that is not an object gives no result here, whereas fetchTitle() throws for it.
    if (response->statusCode != 200 || !response->data.isObject()) {
        co_return std::nullopt;
    }
    co_return Episode::fromJson(response->data.toObject());
}

// Gets a season's episodes from either a bare array or an envelope object. Everything that goes
// wrong inside the try block, decoding included, is logged and gives an empty list.
QCoro::Task<QList<Episode>> ContentRepositoryImpl::getEpisodes(QString seriesId, int seasonNumber)
{
    if (seriesId.isEmpty()) {
        co_return {};
    }
    const QString path
        = u"/series/"_s + encodePathSegment(seriesId) + u"/season/"_s + QString::number(seasonNumber) + u"/episodes"_s;
    try {
        const ApiResponse response = co_await m_api.get(path);
        if (!CloudAnswer::isExpected(response)) {
            co_return {};
        }
        // Stands when the answer has no envelope; a member found below replaces it.
        QJsonArray list = response.array();
        // Older answers name the envelope after what it holds.
        if (const auto member = CloudAnswer::envelope(response.data, {"data"_L1, "episodes"_L1, "episode"_L1})) {
            if (!member->value.isArray()) {
                // Caught at the end of this function, so its text reaches the log and the caller
                // gets an empty list.
                throw MalformedAnswerError(u"The episodes member \""_s + member->key + u"\" is not an array"_s);
            }
            list = member->value.toArray();
        }
        QList<Episode> episodes;
        for (const QJsonValue element : list) {
            // Other elements are skipped, but an object that fails to decode throws and loses the
            // whole list.
            if (element.isObject()) {
                episodes.append(Episode::fromJson(element.toObject()));
            }
        }
        co_return episodes;
    } catch (const std::exception& failure) {
        logFailure(u"Error fetching episodes for series "_s + seriesId + u" season "_s + QString::number(seasonNumber)
                + u": "_s,
            failureText(failure));
    }
    co_return {};
}

// Lets calls that overlap share one request: the first starts it and the later ones wait on the
// same future. Nothing is kept after it finishes, so a later call asks the cloud again.
QCoro::Task<CategoriesBundle> ContentRepositoryImpl::getCategories()
{
    QFuture<CategoriesBundle> pending;
    if (m_categoriesInFlight) {
        pending = *m_categoriesInFlight;
    } else {
        auto promise = std::make_shared<QPromise<CategoriesBundle>>();
        promise->start();
        pending = promise->future();
        // Stored before shareCategories() starts. A QCoro task runs at once up to its first
        // suspension, so it could finish inside the call, and storing afterwards would leave a
        // finished future behind for good.
        m_categoriesInFlight = pending;
        shareCategories(promise);
    }
    co_return co_await pending;
}

// Fetches the categories and hands them to everyone waiting on the promise. It holds the promise
// by shared pointer because nobody awaits this task and the starting call returns first.
QCoro::Task<> ContentRepositoryImpl::shareCategories(std::shared_ptr<QPromise<CategoriesBundle>> promise)
{
    const AwaitGuard::Ticket alive = m_lifetime.ticket();
    CategoriesBundle bundle;
    try {
        bundle = co_await fetchCategories();
    } catch (...) {
        // fetchCategories answers every failure with the empty bundle already.
    }
    // Reset before the promise finishes, so that a new call starts a new request. The ticket
    // guards the member, while the promise below is fulfilled even if the repository is gone.
    if (alive.live()) {
        m_categoriesInFlight.reset();
    }
    promise->addResult(bundle);
    promise->finish();
}

QCoro::Task<CategoriesBundle> ContentRepositoryImpl::fetchCategories()
{
    try {
        const ApiResponse response = co_await m_api.get(u"/categories"_s);
        co_return categoriesFromAnswer(response);
    } catch (const std::exception& failure) {
        logFailure(u"Error fetching categories: "_s, failureText(failure));
    }
    co_return {};
}

// Searches all three kinds with one request. The results stand or fall together: an exception from
// any kind gives an empty result for all.
QCoro::Task<CatalogSearchResults> ContentRepositoryImpl::search(QString query, int limit, int page)
{
    try {
        const ApiQuery parameters{
            {u"q"_s, query}, {u"page"_s, QString::number(page)}, {u"limit"_s, QString::number(limit)}};
        const ApiResponse response = co_await m_api.get(u"/search"_s, parameters);
        const std::optional<QJsonObject> found = CloudAnswer::dataObject(response);
        if (!found) {
            co_return {};
        }
        const auto member = [&found](QLatin1StringView kind) {
            const QJsonValue value = found->value(kind);
            // A kind missing from the answer simply has no hits; a member of another type is an
            // error.
            if (value.isNull() || value.isUndefined()) {
                return QJsonArray();
            }
            if (!value.isArray()) {
                throw MalformedAnswerError(u"The search member \""_s + kind + u"\" is not an array"_s);
            }
            return value.toArray();
        };
        CatalogSearchResults results;
        results.channels = decodeStrictly<Channel>(member("channels"_L1), u"The channel results"_s);
        results.movies = decodeStrictly<Movie>(member("movies"_L1), u"The movie results"_s);
        results.series = decodeStrictly<Series>(member("series"_L1), u"The series results"_s);
        co_return results;
    } catch (const std::exception& failure) {
        logFailure(u"Error searching: "_s, failureText(failure));
    }
    co_return {};
}

QCoro::Task<QList<Channel>> ContentRepositoryImpl::getFavoriteChannels(QString profileId)
{
    return fetchFavorites<Channel>(std::move(profileId));
}

QCoro::Task<QList<Movie>> ContentRepositoryImpl::getFavoriteMovies(QString profileId)
{
    return fetchFavorites<Movie>(std::move(profileId));
}

QCoro::Task<QList<Series>> ContentRepositoryImpl::getFavoriteSeries(QString profileId)
{
    return fetchFavorites<Series>(std::move(profileId));
}

// Collects the ids of the accepted rows, then picks their records from one unfiltered catalogue
// page. A favorite that is not among the first catalogueLookupLimit records is therefore left out,
// and the result keeps the order of the rows.
template <typename Record> QCoro::Task<QList<Record>> ContentRepositoryImpl::fetchFavorites(QString profileId)
{
    using Kind = FavoriteKind<Record>;
    if (profileId.isEmpty()) {
        co_return {};
    }
    const AwaitGuard::Ticket alive = m_lifetime.ticket();
    try {
        const ApiQuery query{{u"type"_s, Kind::type}};
        const ApiResponse response
            = co_await m_api.get(u"/profiles/"_s + encodePathSegment(profileId) + u"/favorites"_s, query);
        QStringList ids;
        for (const QJsonObject& row : cloudListRows(response)) {
            const CloudFavorite favorite = CloudFavorite::fromJson(row);
            const bool accepted
                = std::find(Kind::accepted.begin(), Kind::accepted.end(), favorite.contentType) != Kind::accepted.end();
            if (accepted && !favorite.contentId.isEmpty()) {
                ids.append(favorite.contentId);
            }
        }
        // With no ids the catalogue request would be wasted, and with a stale ticket fetchPage()
        // would use a repository that is gone.
        if (ids.isEmpty() || !alive.live()) {
            co_return {};
        }
        // A failure in here comes back as an empty page, so the favorites are then empty too.
        const QHash<QString, Record> catalogue
            = indexById(co_await fetchPage<Record>(catalogueLookupLimit, std::nullopt, 1, std::nullopt));
        QList<Record> favorites;
        // Read as const because a range-for over a non-const Qt list may detach and copy it.
        for (const QString& id : std::as_const(ids)) {
            const auto record = catalogue.constFind(id);
            if (record != catalogue.constEnd()) {
                favorites.append(*record);
            }
        }
        co_return favorites;
    } catch (const std::exception& failure) {
        logFailure(u"Error fetching favorites: "_s, failureText(failure));
    }
    co_return {};
}

// Keeps the history for a short time so that the three recent lists, when loaded together, need
// not each request it. Calls that overlap before the first answer arrives still send their own
// requests.
QCoro::Task<QList<CloudHistoryEntry>> ContentRepositoryImpl::historyForRecentLists()
{
    if (m_historyMemo && ageMs(m_historyMemoAt, m_clock) < std::chrono::milliseconds(historyMemoLifetime).count()) {
        // As a const value: QCoro 0.8 moves from a non-const lvalue given to co_return.
        co_return std::as_const(*m_historyMemo);
    }
    // If the history is forgotten during the wait, the answer still goes to this caller but is not
    // remembered.
    const AwaitGuard::Ticket memorable = m_historyAnswers.ticket();
    try {
        QList<CloudHistoryEntry> history = co_await m_sync.getHistory();
        if (memorable.live()) {
            m_historyMemo = history;
            m_historyMemoAt = m_clock.now();
        }
        co_return history;
    } catch (const std::exception& failure) {
        logFailure(u"Error fetching history: "_s, failureText(failure));
    }
    // A failure is not remembered, so the next call tries again.
    co_return {};
}

// Resolves the newest episodes of the history into catalogue records. Those that cannot be
// resolved are left out of the result.
QCoro::Task<QList<Episode>> ContentRepositoryImpl::getRecentEpisodes()
{
    const AwaitGuard::Ticket alive = m_lifetime.ticket();
    const QList<CloudHistoryEntry> history = co_await historyForRecentLists();
    // Needed before the loop, which passes this repository on to the look-ups.
    if (!alive.live()) {
        co_return {};
    }
    std::vector<QCoro::Task<std::optional<Episode>>> lookups;
    for (const CloudHistoryEntry& entry : history) {
        if (entry.contentType == "episode"_L1 && !entry.contentId.isEmpty()) {
            // The tasks are gathered first and awaited together, so one look-up need not wait for
            // the one before it.
            lookups.push_back(resolveEpisodeForDisplay(this, entry.contentId, entry.seriesId));
            // Counts look-ups and not results: with a limit of 10 and two titles not found, the
            // list has 8 episodes and no older ones fill the gap.
            if (lookups.size() == size_t(recentEpisodeLimit)) {
                break;
            }
        }
    }
    QList<Episode> episodes;
    for (const std::optional<Episode>& episode : co_await awaitAll(std::move(lookups))) {
        if (episode) {
            episodes.append(*episode);
        }
    }
    co_return episodes;
}

// Looks up the newest movies of the history, then fills in missing pictures from a catalogue page
// when at least one cover is missing.
QCoro::Task<QList<Movie>> ContentRepositoryImpl::getRecentMovies()
{
    const AwaitGuard::Ticket alive = m_lifetime.ticket();
    const QList<CloudHistoryEntry> history = co_await historyForRecentLists();
    if (!alive.live()) {
        co_return {};
    }
    std::vector<QCoro::Task<std::optional<Movie>>> lookups;
    for (const CloudHistoryEntry& entry : history) {
        if (entry.contentType == "movie"_L1) {
            // Goes through the detail cache, so a movie seen lately costs no request. An empty id
            // gives no result.
            lookups.push_back(getMovieById(entry.contentId));
            if (lookups.size() == size_t(recentMovieLimit)) {
                break;
            }
        }
    }
    if (lookups.empty()) {
        co_return {};
    }
    QList<Movie> movies;
    for (const std::optional<Movie>& movie : co_await awaitAll(std::move(lookups))) {
        if (movie) {
            movies.append(*movie);
        }
    }
    const bool someLackCover
        = std::any_of(movies.cbegin(), movies.cend(), [](const Movie& movie) { return isBlank(movie.coverImage); });
    // The catalogue page is a large extra request, so it is skipped when all covers are there. A
    // missing backdrop alone does not cause it.
    if (!someLackCover || !alive.live()) {
        co_return movies;
    }
    const QHash<QString, Movie> catalogue
        = indexById(co_await fetchPage<Movie>(catalogueLookupLimit, std::nullopt, 1, std::nullopt));
    for (Movie& movie : movies) {
        const auto listed = catalogue.constFind(movie.id);
        // Once the page is there, backdrops are filled in too, also for movies that already have a
        // cover. Movies not on the page stay unchanged.
        if ((isBlank(movie.coverImage) || isBlank(movie.backdropImage)) && listed != catalogue.constEnd()) {
            movie = withCatalogueArtwork(movie, *listed);
        }
    }
    co_return movies;
}

// Channels are taken from one catalogue page instead of being looked up singly. All channel ids of
// the history are collected first, because some may not be on that page.
QCoro::Task<QList<Channel>> ContentRepositoryImpl::getRecentChannels()
{
    const AwaitGuard::Ticket alive = m_lifetime.ticket();
    const QList<CloudHistoryEntry> history = co_await historyForRecentLists();
    QStringList ids;
    for (const CloudHistoryEntry& entry : history) {
        if (entry.contentType == "live"_L1 || entry.contentType == "channel"_L1) {
            ids.append(entry.contentId);
        }
    }
    if (ids.isEmpty() || !alive.live()) {
        co_return {};
    }
    const QHash<QString, Channel> catalogue
        = indexById(co_await fetchPage<Channel>(catalogueLookupLimit, std::nullopt, 1, std::nullopt));
    QList<Channel> channels;
    for (const QString& id : std::as_const(ids)) {
        const auto channel = catalogue.constFind(id);
        if (channel != catalogue.constEnd()) {
            channels.append(*channel);
            // The limit counts channels found, so ids missing from the page are made up for by
            // older entries, unlike in the episode and movie lists.
            if (channels.size() == recentChannelLimit) {
                break;
            }
        }
    }
    co_return channels;
}

QCoro::Task<QList<QJsonObject>> ContentRepositoryImpl::searchTmdb(QString title, QString type)
{
    try {
        const ApiQuery query{{u"type"_s, type}, {u"title"_s, title}};
        const ApiResponse response = co_await m_api.get(u"/tmdb/search"_s, query);
        const std::optional<QJsonArray> data = CloudAnswer::dataArray(response);
        // The answer must also carry `success` as JSON true; data without it is ignored.
        if (!data || response.object().value("success"_L1) != QJsonValue(true)) {
            co_return {};
        }
        QList<QJsonObject> candidates;
        for (const QJsonValue element : *data) {
            if (element.isObject()) {
                candidates.append(element.toObject());
            }
        }
        co_return candidates;
    } catch (const std::exception& failure) {
        logFailure(u"Error searching TMDB: "_s, failureText(failure));
    }
    co_return {};
}

// The failure is logged and rethrown, since the caller must learn that the choice was not saved.
QCoro::Task<> ContentRepositoryImpl::saveTmdbOverride(QString contentId, QString contentType, qint64 tmdbId)
{
    try {
        QJsonObject body;
        body.insert(u"contentId"_s, contentId);
        body.insert(u"contentType"_s, contentType);
        body.insert(u"tmdbId"_s, tmdbId);
        co_await m_api.post(u"/tmdb/artwork/user-override"_s, body);
    } catch (const std::exception& failure) {
        logFailure(u"Error saving TMDB override: "_s, failureText(failure));
        throw;
    }
}

// Both steps are needed: clearing drops the stored pages, and superseding keeps pages still on
// their way from being stored afterwards.
void ContentRepositoryImpl::invalidatePreviewListCache()
{
    m_previewListCache.clear();
    m_previewAnswers.supersede();
}

void ContentRepositoryImpl::clearDetailCaches()
{
    m_movieDetailCache.clear();
    m_seriesDetailCache.clear();
    // One guard serves both detail caches, so movie and series answers still on their way are kept
    // out together.
    m_detailAnswers.supersede();
}

void ContentRepositoryImpl::clearProfileCaches()
{
    invalidatePreviewListCache();
    clearDetailCaches();
    forgetHistory();
}

// Runs on the sync service's historyChanged signal as well as on a change of profile. Superseding
// the tickets keeps a history requested before the change from being remembered after it.
void ContentRepositoryImpl::forgetHistory()
{
    m_historyMemo.reset();
    m_historyMemoAt = {};
    m_historyAnswers.supersede();
}
