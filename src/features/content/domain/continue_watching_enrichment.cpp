/*
 * Prepares watch-progress rows for display in separate steps. mergeNextUpEpisodes puts the next
 * unstarted episode of series from the history ahead of the given rows, enrich looks up the
 * movies, episodes and series that unfinished rows refer to, and dedupeBySeries uses episode
 * records to reduce each series to one row. No state is kept between calls: rows, services and
 * records already known come in as arguments. A failed history or next-up request only leaves out
 * the suggestions it would have led to.
 */
#include "features/content/domain/continue_watching_enrichment.h"

#include "core/content/content_repository.h"
#include "core/content/content_sync_service.h"
#include "core/content/episode_resolution.h"
#include "core/content/parallel_tasks.h"

#include <QSet>
#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

bool isFinished(const CloudWatchProgress& row)
{
    return row.isCompleted;
}

// Position 0 is not started and position 1 is, unless the row is completed.
bool isStarted(const CloudWatchProgress& row)
{
    return row.currentPositionSeconds >= 1 && !row.isCompleted;
}

// Missing, empty and blank text all become nullopt, so callers need a single check before using
// the result as an id.
std::optional<QString> trimmedNonEmpty(const std::optional<QString>& text)
{
    if (!text) {
        return std::nullopt;
    }
    QString trimmed = text->trimmed();
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    return trimmed;
}

// Ids in order of first appearance.
class OrderedIds {
public:
    // The set answers contains quickly and the list keeps the order, so both must receive an id
    // together. Repeats are ignored, which makes size the number of distinct ids.
    void add(const QString& id)
    {
        if (!m_seen.contains(id)) {
            m_seen.insert(id);
            m_ids.append(id);
        }
    }
    bool contains(const QString& id) const { return m_seen.contains(id); }
    qsizetype size() const { return m_ids.size(); }
    const QStringList& ids() const { return m_ids; }

private:
    QStringList m_ids;
    QSet<QString> m_seen;
};

// Episodes of all seasons in viewing order: seasons, then episodes, by number.
QList<Episode> flattenedEpisodes(QList<Season> seasons)
{
    // A stable sort keeps seasons with equal numbers in the order they came in; the same holds for
    // episodes below.
    std::stable_sort(seasons.begin(), seasons.end(),
        [](const Season& a, const Season& b) { return a.seasonNumber < b.seasonNumber; });
    QList<Episode> episodes;
    for (const Season& season : std::as_const(seasons)) {
        QList<Episode> inSeason = season.episodes;
        std::stable_sort(inSeason.begin(), inSeason.end(),
            [](const Episode& a, const Episode& b) { return a.episodeNumber < b.episodeNumber; });
        episodes.append(inSeason);
    }
    return episodes;
}

// The episode after the last finished one, when the viewer has not started it yet.
std::optional<Episode> nextUnstartedEpisode(const QList<Episode>& episodes, const QList<CloudWatchProgress>& progress)
{
    // When an id occurs twice in the progress, the later row replaces the earlier one.
    QHash<QString, CloudWatchProgress> progressById;
    for (const CloudWatchProgress& row : progress) {
        progressById.insert(row.contentId, row);
    }
    const auto finished = [&progressById](const Episode& episode) {
        const auto row = progressById.constFind(episode.id);
        return row != progressById.constEnd() && isFinished(*row);
    };
    // Searching from the end ignores gaps: with episodes 1 and 3 of 5 finished, 3 is found and 4
    // becomes the candidate, although 2 was never finished.
    const auto lastFinished = std::find_if(episodes.crbegin(), episodes.crend(), finished);
    if (lastFinished == episodes.crend()) {
        return std::nullopt;
    }
    // The first position of that id decides, should the series list an episode twice.
    const qsizetype position = std::distance(episodes.cbegin(),
        std::find_if(episodes.cbegin(), episodes.cend(),
            [&](const Episode& episode) { return episode.id == lastFinished->id; }));
    // The last finished episode closes the series, so nothing follows it.
    if (position + 1 >= episodes.size()) {
        return std::nullopt;
    }
    const Episode& next = episodes.at(position + 1);
    const auto row = progressById.constFind(next.id);
    // Any position above zero rules the episode out here, which is stricter than isStarted with
    // its threshold of 1.
    if (row != progressById.constEnd() && (isFinished(*row) || row->currentPositionSeconds > 0)) {
        return std::nullopt;
    }
    return next;
}

// The episode record's series id wins over the row's own, so rows that carry a different or no
// series id still fall into one group once their episodes are known. Without either id the row has
// no group.
std::optional<QString> seriesKey(const CloudWatchProgress& row, const QHash<QString, Episode>& episodesById)
{
    const auto episode = episodesById.constFind(row.contentId);
    if (episode != episodesById.constEnd()) {
        if (auto fromEpisode = trimmedNonEmpty(episode->seriesId)) {
            return fromEpisode;
        }
    }
    return trimmedNonEmpty(row.seriesId);
}

// Builds one number that orders by season first: season 2 episode 5 gives 20005, which beats 19999
// for season 1 episode 9999. The clamp keeps a large episode number from spilling into the season
// part. A row whose episode is unknown gets 0 and ranks lowest.
qint64 sortKey(const CloudWatchProgress& row, const QHash<QString, Episode>& episodesById)
{
    const auto episode = episodesById.constFind(row.contentId);
    if (episode == episodesById.constEnd()) {
        return 0;
    }
    return std::clamp<qint64>(episode->seasonNumber, 0, 9999) * 10000
        + std::clamp<qint64>(episode->episodeNumber, 0, 9999);
}

qint64 updatedAtMs(const CloudWatchProgress& row)
{
    // A row without a date counts as the epoch, so it loses a tie against a row updated after
    // 1970.
    return row.updatedAt ? row.updatedAt->toMSecsSinceEpoch() : 0;
}

// The group must hold at least one row, and it must outlive the returned reference, which points
// into it.
const CloudWatchProgress& bestOfGroup(
    const QList<CloudWatchProgress>& group, const QHash<QString, Episode>& episodesById)
{
    QList<const CloudWatchProgress*> candidates;
    for (const CloudWatchProgress& row : group) {
        if (isStarted(row)) {
            candidates.append(&row);
        }
    }
    // Unstarted rows compete only when the group has no started one.
    if (candidates.isEmpty()) {
        for (const CloudWatchProgress& row : group) {
            candidates.append(&row);
        }
    }
    const CloudWatchProgress* best = candidates.first();
    for (const CloudWatchProgress* row : std::as_const(candidates)) {
        const qint64 rowKey = sortKey(*row, episodesById);
        const qint64 bestKey = sortKey(*best, episodesById);
        // The furthest episode wins even if another was watched more recently: season 2 episode 1
        // (20001) beats season 1 episode 9 (10009). The update time decides only between equal
        // keys, for example two unknown episodes at 0, and on a full tie the earlier row stays.
        if (rowKey > bestKey || (rowKey == bestKey && updatedAtMs(*row) > updatedAtMs(*best))) {
            best = row;
        }
    }
    return *best;
}

template <typename Record> void storeUnderOwnIds(QHash<QString, Record>& map, const QList<std::optional<Record>>& found)
{
    // Records are filed under the id they carry, not the one asked for; empty answers are skipped.
    for (const std::optional<Record>& record : found) {
        if (record) {
            map.insert(record->id, *record);
        }
    }
}

// Narrows the map to the given ids, which leaves out records the caller passed in but these rows
// do not need. Ids without a record are simply absent from the result.
template <typename Record> QHash<QString, Record> pick(const QHash<QString, Record>& map, const QStringList& ids)
{
    QHash<QString, Record> picked;
    for (const QString& id : ids) {
        const auto record = map.constFind(id);
        if (record != map.constEnd()) {
            picked.insert(id, *record);
        }
    }
    return picked;
}

} // namespace

bool ContinueWatchingEnrichment::isEpisodeProgress(const CloudWatchProgress& row)
{
    const QString type = row.contentType.trimmed().toLower();
    // A given type decides alone, so a "movie" row with a series id is not an episode. Only a
    // blank type falls back to the series id.
    if (!type.isEmpty()) {
        return type == "episode"_L1;
    }
    return row.seriesId && !row.seriesId->isEmpty();
}

QHash<QString, QString> ContinueWatchingEnrichment::seriesIdHints(const QList<CloudWatchProgress>& rows)
{
    QHash<QString, QString> hints;
    for (const CloudWatchProgress& row : rows) {
        if (!row.contentId.isEmpty() && row.seriesId && !row.seriesId->isEmpty()) {
            // If a content id occurs in several rows, the last series id is kept.
            hints.insert(row.contentId, *row.seriesId);
        }
    }
    return hints;
}

QCoro::Task<QList<CloudWatchProgress>> ContinueWatchingEnrichment::mergeNextUpEpisodes(
    QList<CloudWatchProgress> rows, ContentRepository* repository, ContentSyncService* syncService)
{
    QList<CloudHistoryEntry> history;
    try {
        history = co_await syncService->getHistory();
    } catch (...) {
        // Without a history there is nothing to suggest, so the rows go back unchanged.
        co_return rows;
    }

    // A series with an episode under way already has a row to continue from, so it gets no
    // suggestion.
    QSet<QString> inProgressSeries;
    for (const CloudWatchProgress& row : std::as_const(rows)) {
        if (isStarted(row) && row.seriesId && !row.seriesId->isEmpty()) {
            inProgressSeries.insert(*row.seriesId);
        }
    }
    OrderedIds candidates;
    for (const CloudHistoryEntry& entry : std::as_const(history)) {
        // The limit counts distinct series rather than history entries, and the order of the
        // history decides which ones get in.
        if (candidates.size() == nextUpCandidateLimit) {
            break;
        }
        const std::optional<QString> seriesId = trimmedNonEmpty(entry.seriesId);
        if (entry.contentType.toLower() == "episode"_L1 && seriesId && !inProgressSeries.contains(*seriesId)) {
            candidates.add(*seriesId);
        }
    }
    if (candidates.size() == 0) {
        co_return rows;
    }

    // Suggestions are added to this set as well, so an episode that is already listed or suggested
    // is not added again.
    QSet<QString> knownIds;
    for (const CloudWatchProgress& row : std::as_const(rows)) {
        knownIds.insert(row.contentId);
    }
    QList<CloudWatchProgress> nextUp;
    for (const QString& seriesId : candidates.ids()) {
        QList<CloudWatchProgress> progress;
        std::optional<Series> series;
        try {
            progress = co_await syncService->getProgressListForSeries(seriesId, true);
            // The series' own progress can show a started episode that is absent from the rows.
            // Checking it first also spares the series request below.
            if (std::any_of(progress.cbegin(), progress.cend(), isStarted)) {
                continue;
            }
            series = co_await repository->getSeriesById(seriesId);
        } catch (...) {
            // A failure costs only this series its suggestion; the loop goes on with the next.
            continue;
        }
        if (!series || series->seasons.isEmpty()) {
            continue;
        }
        const std::optional<Episode> next = nextUnstartedEpisode(flattenedEpisodes(series->seasons), progress);
        if (!next || knownIds.contains(next->id)) {
            continue;
        }
        CloudWatchProgress row;
        row.contentId = next->id;
        row.contentType = u"episode"_s;
        row.seriesId = seriesId;
        // Position 0 keeps isStarted false, so in dedupeBySeries a started row of the same series
        // is preferred to this one.
        row.currentPositionSeconds = 0;
        row.durationSeconds = next->durationSeconds;
        row.isCompleted = false;
        nextUp.append(row);
        knownIds.insert(next->id);
    }
    if (nextUp.isEmpty()) {
        co_return rows;
    }
    // Suggestions go in front, in candidate order. This matters to enrich, which handles only the
    // first enrichedRowLimit usable rows.
    co_return nextUp + rows;
}

// Works in the order the data depends on: episodes and movies first, then series, whose ids come
// partly from the episodes found. The maps passed in act as a cache, since ids they already hold
// are not requested again. Arguments are taken by value because the coroutine may suspend after
// the caller's originals are gone.
QCoro::Task<ContinueWatchingEnriched> ContinueWatchingEnrichment::enrich(QHash<QString, Movie> existingMovies,
    QList<CloudWatchProgress> rows, ContentRepository* repository, QHash<QString, Episode> existingEpisodes,
    QHash<QString, Series> existingSeries)
{
    QList<CloudWatchProgress> work;
    for (const CloudWatchProgress& row : std::as_const(rows)) {
        // Finished rows and rows without an id do not use up the limit.
        if (!isFinished(row) && !row.contentId.isEmpty()) {
            work.append(row);
            if (work.size() == enrichedRowLimit) {
                break;
            }
        }
    }
    if (work.isEmpty()) {
        co_return ContinueWatchingEnriched{};
    }

    const QHash<QString, QString> hints = seriesIdHints(work);
    OrderedIds episodeIds;
    OrderedIds movieIds;
    OrderedIds seriesRowIds;
    for (const CloudWatchProgress& row : std::as_const(work)) {
        const QString type = row.contentType.toLower();
        // Asked before the type names, because a row with a blank type may still be an episode
        // through its series id. A row that fits no branch gets no lookup.
        if (isEpisodeProgress(row)) {
            episodeIds.add(row.contentId);
        } else if (type == "movie"_L1) {
            movieIds.add(row.contentId);
        } else if (type == "series"_L1 || type == "season"_L1) {
            seriesRowIds.add(row.contentId);
        }
    }

    QHash<QString, Episode> episodes = std::move(existingEpisodes);
    QHash<QString, Movie> movies = std::move(existingMovies);
    QHash<QString, Series> series = std::move(existingSeries);

    std::vector<QCoro::Task<std::optional<Episode>>> episodeLookups;
    for (const QString& id : episodeIds.ids()) {
        if (!episodes.contains(id)) {
            const auto hint = hints.constFind(id);
            episodeLookups.push_back(resolveEpisodeForDisplay(
                repository, id, hint != hints.constEnd() ? std::optional<QString>(*hint) : std::nullopt));
        }
    }
    // The episodes have to be in place before series ids are collected below, as a record may name
    // a series that its row does not.
    storeUnderOwnIds(episodes, co_await awaitAll(std::move(episodeLookups)));

    std::vector<QCoro::Task<std::optional<Movie>>> movieLookups;
    for (const QString& id : movieIds.ids()) {
        if (!movies.contains(id)) {
            movieLookups.push_back(noneOnFailure(repository->getMovieById(id)));
        }
    }
    storeUnderOwnIds(movies, co_await awaitAll(std::move(movieLookups)));

    OrderedIds seriesIds;
    // This also covers episodes the caller passed in, so the result can include series that none
    // of the current rows refer to.
    for (const Episode& episode : std::as_const(episodes)) {
        if (const auto seriesId = trimmedNonEmpty(episode.seriesId)) {
            seriesIds.add(*seriesId);
        }
    }
    for (const QString& id : seriesRowIds.ids()) {
        seriesIds.add(id);
    }
    // The row's own series id is added too, so the series is still looked up when the episode was
    // not found.
    for (const CloudWatchProgress& row : std::as_const(work)) {
        if (isEpisodeProgress(row)) {
            if (const auto seriesId = trimmedNonEmpty(row.seriesId)) {
                seriesIds.add(*seriesId);
            }
        }
    }
    std::vector<QCoro::Task<std::optional<Series>>> seriesLookups;
    for (const QString& id : seriesIds.ids()) {
        if (!series.contains(id)) {
            seriesLookups.push_back(noneOnFailure(repository->getSeriesById(id)));
        }
    }
    storeUnderOwnIds(series, co_await awaitAll(std::move(seriesLookups)));

    co_return ContinueWatchingEnriched{
        .moviesById = pick(movies, movieIds.ids()),
        .episodesById = pick(episodes, episodeIds.ids()),
        .seriesById = pick(series, seriesIds.ids()),
    };
}

QList<CloudWatchProgress> ContinueWatchingEnrichment::dedupeBySeries(
    const QList<CloudWatchProgress>& rows, const QHash<QString, Episode>& episodesById)
{
    // A single row is returned as it is, without the filtering for finished rows and empty ids
    // that longer lists go through.
    if (rows.size() <= 1) {
        return rows;
    }
    QSet<QString> keep;
    QStringList groupOrder;
    QHash<QString, QList<CloudWatchProgress>> groups;
    for (const CloudWatchProgress& row : rows) {
        if (isFinished(row) || row.contentId.isEmpty()) {
            continue;
        }
        // Movies, and episodes whose series is unknown, have no key and are kept individually by
        // content id.
        const std::optional<QString> key = isEpisodeProgress(row) ? seriesKey(row, episodesById) : std::nullopt;
        if (!key) {
            keep.insert(row.contentId);
            continue;
        }
        if (!groups.contains(*key)) {
            groupOrder.append(*key);
        }
        groups[*key].append(row);
    }
    for (const QString& key : std::as_const(groupOrder)) {
        keep.insert(bestOfGroup(*groups.constFind(key), episodesById).contentId);
    }

    QList<CloudWatchProgress> kept;
    QSet<QString> taken;
    // A second pass over the input keeps its order, so a group's chosen row appears at its own
    // place and not where the group began. A content id that occurs more than once is kept at its
    // first position only.
    for (const CloudWatchProgress& row : rows) {
        if (keep.contains(row.contentId) && !taken.contains(row.contentId)) {
            taken.insert(row.contentId);
            kept.append(row);
        }
    }
    return kept;
}
