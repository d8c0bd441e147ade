#pragma once

#include "core/content/series.h"
#include "core/router/route_arguments.h"
#include "core/services/tmdb_tv_episode.h"
#include "core/state/await_guard.h"
#include "features/details/presentation/async_frame_load.h"
#include "features/details/presentation/detail_page_services.h"
#include "features/details/presentation/playback_choice.h"
#include "features/details/presentation/route_load_start.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The episode page: finds the route's episode among those the cloud lists for the
// season, else among those the series embeds; reads whether it is a favorite and where
// it was left before showing it; fills its name, overview and still from TMDB.
class EpisodeDetailsController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(EpisodeRouteArguments arguments READ arguments WRITE setArguments NOTIFY argumentsChanged)
    Q_PROPERTY(AsyncFrameLoad* load READ load CONSTANT)
    // The catalogue's values for the detail body.
    Q_PROPERTY(QVariant detailInput READ detailInput NOTIFY detailChanged)
    // "Error: Episode not found" when the season holds no such episode.
    Q_PROPERTY(QString notFoundText READ notFoundText NOTIFY viewChanged)
    Q_PROPERTY(bool found READ found NOTIFY viewChanged)
    Q_PROPERTY(bool seriesKnown READ seriesKnown NOTIFY viewChanged)
    Q_PROPERTY(QString title READ title NOTIFY detailChanged)
    Q_PROPERTY(QString posterUrl READ posterUrl NOTIFY detailChanged)
    Q_PROPERTY(QString description READ description NOTIFY detailChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY detailChanged)
    Q_PROPERTY(QString seriesTitle READ seriesTitle NOTIFY detailChanged)
    Q_PROPERTY(QVariant seriesTmdbId READ seriesTmdbId NOTIFY detailChanged)
    Q_PROPERTY(QVariant year READ year NOTIFY detailChanged)
    Q_PROPERTY(QStringList genres READ genres NOTIFY detailChanged)
    Q_PROPERTY(QString director READ director NOTIFY detailChanged)
    Q_PROPERTY(QStringList cast READ cast NOTIFY detailChanged)
    Q_PROPERTY(QString rated READ rated NOTIFY detailChanged)
    Q_PROPERTY(QString trailerUrl READ trailerUrl NOTIFY detailChanged)
    // What the series' metadata fix starts from: its name as stored and its year as text.
    Q_PROPERTY(QString storedSeriesName READ storedSeriesName NOTIFY detailChanged)
    Q_PROPERTY(QString seriesYearText READ seriesYearText NOTIFY detailChanged)
    // "Play", or "Resume" for an unfinished episode with a saved position.
    Q_PROPERTY(QString playLabel READ playLabel NOTIFY cloudStateChanged)
    Q_PROPERTY(bool isFavorite READ isFavorite NOTIFY cloudStateChanged)
    Q_PROPERTY(bool isWatched READ isWatched NOTIFY cloudStateChanged)
    Q_PROPERTY(bool cloudStateLoaded READ cloudStateLoaded NOTIFY cloudStateChanged)
    Q_PROPERTY(bool canMarkWatched READ canMarkWatched NOTIFY cloudStateChanged)

public:
    explicit EpisodeDetailsController(QObject* parent = nullptr);
    explicit EpisodeDetailsController(DetailPageServices services, QObject* parent = nullptr);
    ~EpisodeDetailsController() override;

    const EpisodeRouteArguments& arguments() const { return m_route.arguments(); }
    void setArguments(const EpisodeRouteArguments& arguments);
    AsyncFrameLoad* load() const { return m_load; }
    QVariant detailInput() const;
    QString notFoundText() const;
    bool found() const { return m_episode.has_value(); }
    bool seriesKnown() const { return m_series.has_value(); }
    QString title() const;
    QString posterUrl() const;
    QString description() const;
    QString subtitle() const;
    QString seriesTitle() const;
    QVariant seriesTmdbId() const;
    QVariant year() const;
    QStringList genres() const;
    QString director() const;
    QStringList cast() const;
    QString rated() const;
    QString trailerUrl() const;
    QString playLabel() const;
    QString storedSeriesName() const { return m_series ? m_series->name : QString(); }
    QString seriesYearText() const;
    bool isFavorite() const { return m_isFavorite; }
    bool isWatched() const { return m_isWatched; }
    bool cloudStateLoaded() const { return m_cloudStateLoaded; }
    bool canMarkWatched() const { return m_cloudStateLoaded && !m_isWatched; }

    // The episode for the resume question: from its saved position, never "fully watched".
    Q_INVOKABLE PlaybackChoice playback() const;
    Q_INVOKABLE void toggleFavorite();
    Q_INVOKABLE void markWatched();
    // A saved metadata fix of the series: everything is read again.
    Q_INVOKABLE void seriesFixed();

    void classBegin() override { }
    void componentComplete() override;

signals:
    void argumentsChanged();
    void viewChanged();
    void detailChanged();
    void cloudStateChanged();

private:
    qint64 routeSeason() const { return arguments().season.value_or(0); }
    qint64 routeEpisode() const { return arguments().episode.value_or(0); }
    void start();
    QCoro::Task<> loadEpisode();
    QCoro::Task<> loadCloudState(QString episodeId, AwaitGuard::Ticket ticket);
    QCoro::Task<> loadTmdb(AwaitGuard::Ticket ticket);
    QCoro::Task<> toggle(Episode episode);
    QCoro::Task<> markEpisodeWatched(Episode episode);

    DetailPageServices m_services;
    RouteLoadStart<EpisodeRouteArguments> m_route;
    AsyncFrameLoad* m_load;
    std::optional<Episode> m_episode;
    std::optional<Series> m_series;
    std::optional<TmdbTvEpisode> m_tmdbEpisode;
    bool m_isFavorite = false;
    bool m_isWatched = false;
    qint64 m_resumePositionSeconds = 0;
    bool m_cloudStateLoaded = false;
    // Tells actions that finish after the page closed to leave it alone.
    AwaitGuard m_life;
};
