/*
 * Looks up the episodes of a season in the background and keeps the playing episode's neighbours,
 * from which the buttons and goToEpisode() work. The route has to be set before the answer
 * arrives, since it tells which episode is playing.
 */
#include "features/player/presentation/season_episode_navigation.h"

#include "core/content/content_repository.h"
#include "core/router/page_navigator.h"
#include "core/utils/detached_task.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSeasonEpisodes, "tavrin.playback.episodes")

SeasonEpisodeNavigation::SeasonEpisodeNavigation(ContentRepository& catalog, PageNavigator* navigator, QObject* parent)
    : QObject(parent)
    , m_catalog(catalog)
    , m_navigator(navigator)
{ }

void SeasonEpisodeNavigation::loadSeason(const QString& seriesId, int seasonNumber)
{
    runDetached(lcSeasonEpisodes, "loading the season's episodes",
        [this, seriesId, seasonNumber] { return fetchSeason(seriesId, seasonNumber); });
}

// The parameters are taken by value because the coroutine still needs them after its caller has
// returned.
QCoro::Task<> SeasonEpisodeNavigation::fetchSeason(QString seriesId, int seasonNumber)
{
    // Taken before the wait, so that a close() during the look-up shows afterwards.
    const auto guard = m_guard.ticket();
    QList<Episode> episodes;
    try {
        episodes = co_await m_catalog.getEpisodes(seriesId, seasonNumber);
    } catch (const std::exception& error) {
        qCDebug(lcSeasonEpisodes).noquote()
            << "[Playback] Failed to load season" << seasonNumber << "siblings:" << error.what();
        // Siblings from an earlier load stay as they were.
        co_return;
    }
    if (!guard.live()) {
        co_return;
    }
    m_siblings = SeasonSiblings(std::move(episodes), m_route.contentId);
    emit siblingsChanged();
}

void SeasonEpisodeNavigation::goToEpisode(int delta)
{
    const std::optional<QString> location = m_siblings.neighbourRoute(delta, m_route);
    // A closed page must not navigate: replaceTop() could then replace another page.
    if (location && m_navigator && !m_guard.isClosed()) {
        m_navigator->replaceTop(*location);
    }
}
