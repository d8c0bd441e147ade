#pragma once

#include "core/content/cloud_watch_progress.h"
#include "core/content/series.h"
#include "core/router/route_arguments.h"
#include "core/state/await_guard.h"
#include "features/details/domain/episode_tmdb_lookup.h"
#include "features/details/presentation/async_frame_load.h"
#include "features/details/presentation/detail_page_services.h"
#include "features/details/presentation/episode_rows_model.h"
#include "features/details/presentation/route_load_start.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The episode list of one season: the season's episodes as the cloud lists them, else
// as the series embeds them; then, in the background, the profile's progress and the
// episodes' TMDB names, overviews and stills. Marks episodes watched and opens them.
class EpisodeListController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(EpisodeRouteArguments arguments READ arguments WRITE setArguments NOTIFY argumentsChanged)
    Q_PROPERTY(AsyncFrameLoad* load READ load CONSTANT)
    // "Series S{season}".
    Q_PROPERTY(QString title READ title NOTIFY argumentsChanged)
    Q_PROPERTY(EpisodeRowsModel* episodes READ episodes CONSTANT)
    // What the rows' pictures look the series up by on TMDB.
    Q_PROPERTY(QString seriesTitle READ seriesTitle NOTIFY viewChanged)
    Q_PROPERTY(QVariant seriesYear READ seriesYear NOTIFY viewChanged)
    Q_PROPERTY(QVariant seriesTmdbId READ seriesTmdbId NOTIFY viewChanged)

public:
    explicit EpisodeListController(QObject* parent = nullptr);
    explicit EpisodeListController(DetailPageServices services, QObject* parent = nullptr);
    ~EpisodeListController() override;

    const EpisodeRouteArguments& arguments() const { return m_route.arguments(); }
    void setArguments(const EpisodeRouteArguments& arguments);
    AsyncFrameLoad* load() const { return m_load; }
    QString title() const;
    EpisodeRowsModel* episodes() const { return m_rows; }
    QString seriesTitle() const;
    QVariant seriesYear() const;
    QVariant seriesTmdbId() const;

    Q_INVOKABLE void markEpisodeWatched(const QString& episodeId);
    Q_INVOKABLE void openEpisode(const QString& episodeId);

    void classBegin() override { }
    void componentComplete() override;

signals:
    void argumentsChanged();
    void viewChanged();

private:
    qint64 routeSeason() const { return arguments().season.value_or(0); }
    void start();
    void updateRows();
    QCoro::Task<> loadSeason();
    QCoro::Task<> hydrateProgress(AwaitGuard::Ticket ticket);
    QCoro::Task<> loadEpisodeMetadata(AwaitGuard::Ticket ticket);
    QCoro::Task<> markWatched(Episode episode);

    DetailPageServices m_services;
    RouteLoadStart<EpisodeRouteArguments> m_route;
    std::optional<Series> m_series;
    std::optional<qint64> m_seriesTmdbId;
    QList<Episode> m_episodes;
    QHash<QString, CloudWatchProgress> m_progressByEpisodeId;
    EpisodeTmdbRecords m_tmdbByEpisodeId;
    AsyncFrameLoad* m_load;
    EpisodeRowsModel* m_rows;
    // Tells actions that finish after the page closed to leave it alone.
    AwaitGuard m_life;
};
