#pragma once

#include "core/router/route_arguments.h"
#include "core/state/await_guard.h"
#include "features/player/domain/episode_navigation.h"

#include <QCoroTask>
#include <QObject>
#include <QtQmlIntegration>

class ContentRepository;
class PageNavigator;

// The previous and next episode buttons of one playback page: learns the season of the
// playing episode and moves to a neighbour by putting its playback page in place of
// this one, so the page stack never grows while the viewer watches a season.
class SeasonEpisodeNavigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the playback controller")
    Q_PROPERTY(bool hasPreviousEpisode READ hasPreviousEpisode NOTIFY siblingsChanged)
    Q_PROPERTY(bool hasNextEpisode READ hasNextEpisode NOTIFY siblingsChanged)

public:
    // Without a navigator (a page outside the app's router) the buttons do nothing.
    SeasonEpisodeNavigation(ContentRepository& catalog, PageNavigator* navigator, QObject* parent = nullptr);

    // The playing page's route; its series and TMDB id carry over to the neighbours.
    void setRoute(const PlaybackRouteArguments& route) { m_route = route; }
    // Loads the season's episodes; a failed look-up leaves the page without neighbours.
    void loadSeason(const QString& seriesId, int seasonNumber);
    // Answers that arrive later are dropped.
    void close() { m_guard.close(); }

    bool hasPreviousEpisode() const { return m_siblings.hasPrevious(); }
    bool hasNextEpisode() const { return m_siblings.hasNext(); }
    const SeasonSiblings& siblings() const { return m_siblings; }

    // -1 or +1; nothing happens without such a neighbour.
    Q_INVOKABLE void goToEpisode(int delta);

signals:
    void siblingsChanged();

private:
    QCoro::Task<> fetchSeason(QString seriesId, int seasonNumber);

    ContentRepository& m_catalog;
    PageNavigator* m_navigator;
    PlaybackRouteArguments m_route;
    SeasonSiblings m_siblings;
    AwaitGuard m_guard;
};
