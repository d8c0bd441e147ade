#pragma once

#include "core/content/series.h"
#include "core/router/route_arguments.h"
#include "core/state/await_guard.h"
#include "features/details/domain/series_episode_progress.h"
#include "features/details/presentation/async_frame_load.h"
#include "features/details/presentation/detail_page_services.h"
#include "features/details/presentation/playback_choice.h"
#include "features/details/presentation/route_load_start.h"
#include "features/details/presentation/season_rows_model.h"
#include "features/details/presentation/tv_series_body.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The series page: loads the series of its route (a kids profile always from the
// cloud), then, without holding the page back, whether it is a favorite and the
// progress of its embedded episodes, from which it picks the episode to resume. Keeps
// the favorite, opens seasons and marks episodes watched; feeds the TV body.
class SeriesDetailsController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(IdRouteArguments arguments READ arguments WRITE setArguments NOTIFY argumentsChanged)
    Q_PROPERTY(AsyncFrameLoad* load READ load CONSTANT)
    // The cloud refused the series to the kids profile; stays set for the page's life.
    Q_PROPERTY(bool kidsBlocked READ kidsBlocked NOTIFY viewChanged)
    // The load ended without a series: "Error: Series not found".
    Q_PROPERTY(QString notFoundText READ notFoundText NOTIFY viewChanged)
    Q_PROPERTY(bool found READ found NOTIFY viewChanged)
    Q_PROPERTY(QString seriesId READ seriesId NOTIFY seriesChanged)
    // The catalogue's values for the detail body (phone and wide).
    Q_PROPERTY(QVariant detailInput READ detailInput NOTIFY seriesChanged)
    Q_PROPERTY(QString title READ title NOTIFY seriesChanged)
    Q_PROPERTY(QString posterUrl READ posterUrl NOTIFY seriesChanged)
    Q_PROPERTY(QString description READ description NOTIFY seriesChanged)
    Q_PROPERTY(QString tagline READ tagline NOTIFY seriesChanged)
    Q_PROPERTY(QVariant year READ year NOTIFY seriesChanged)
    Q_PROPERTY(QVariant tmdbId READ tmdbId NOTIFY seriesChanged)
    Q_PROPERTY(QVariant rating READ rating NOTIFY seriesChanged)
    Q_PROPERTY(QStringList genres READ genres NOTIFY seriesChanged)
    Q_PROPERTY(QString director READ director NOTIFY seriesChanged)
    Q_PROPERTY(QStringList cast READ cast NOTIFY seriesChanged)
    Q_PROPERTY(QString rated READ rated NOTIFY seriesChanged)
    Q_PROPERTY(QString trailerUrl READ trailerUrl NOTIFY seriesChanged)
    Q_PROPERTY(bool isFavorite READ isFavorite NOTIFY favoriteChanged)
    Q_PROPERTY(SeasonRowsModel* seasons READ seasons CONSTANT)
    Q_PROPERTY(bool hasResume READ hasResume NOTIFY progressChanged)
    // "Resume S{season} · E{episode}"; empty without a resume episode.
    Q_PROPERTY(QString resumeLabel READ resumeLabel NOTIFY progressChanged)
    Q_PROPERTY(TvSeriesBody* tvBody READ tvBody CONSTANT)
    // Whether the page shows the TV body, which alone looks the series' episodes up on TMDB.
    Q_PROPERTY(bool tvLayout READ tvLayout WRITE setTvLayout NOTIFY tvLayoutChanged)
    // What the metadata fix starts from: the name as stored and the year as text.
    Q_PROPERTY(QString storedName READ storedName NOTIFY seriesChanged)
    Q_PROPERTY(QString yearText READ yearText NOTIFY seriesChanged)

public:
    explicit SeriesDetailsController(QObject* parent = nullptr);
    explicit SeriesDetailsController(DetailPageServices services, QObject* parent = nullptr);
    ~SeriesDetailsController() override;

    const IdRouteArguments& arguments() const { return m_route.arguments(); }
    void setArguments(const IdRouteArguments& arguments);

    AsyncFrameLoad* load() const { return m_load; }
    QVariant detailInput() const;
    bool kidsBlocked() const { return m_kidsBlocked; }
    QString notFoundText() const;
    bool found() const { return m_series.has_value(); }
    QString seriesId() const;
    QString title() const;
    QString posterUrl() const;
    QString description() const;
    QString tagline() const;
    QVariant year() const;
    QVariant tmdbId() const;
    QVariant rating() const;
    QStringList genres() const;
    QString director() const;
    QStringList cast() const;
    QString rated() const;
    QString trailerUrl() const;
    bool isFavorite() const { return m_isFavorite; }
    SeasonRowsModel* seasons() const { return m_seasons; }
    bool hasResume() const { return m_progress.resumeEpisode.has_value(); }
    QString resumeLabel() const;
    TvSeriesBody* tvBody() const { return m_tvBody; }
    bool tvLayout() const { return m_tvLayout; }
    void setTvLayout(bool tvLayout);
    QString storedName() const { return m_series ? m_series->name : QString(); }
    QString yearText() const;
    const SeriesEpisodeProgress& episodeProgress() const { return m_progress; }

    // The resume episode for the resume question; an empty choice without one.
    Q_INVOKABLE PlaybackChoice resumePlayback() const;
    Q_INVOKABLE void toggleFavorite();
    // Opens the episode list of a season of the loaded series.
    Q_INVOKABLE void openSeason(int seasonNumber);
    Q_INVOKABLE void markEpisodeWatched(const QString& episodeId);
    // A saved metadata fix: the series is read again from the cloud.
    Q_INVOKABLE void seriesFixed();

    void classBegin() override { }
    void componentComplete() override;

signals:
    void argumentsChanged();
    void viewChanged();
    void seriesChanged();
    void favoriteChanged();
    void progressChanged();
    void tvLayoutChanged();

private:
    void start();
    void publishProgress(SeriesEpisodeProgress progress);
    void updateSeasonRows();
    void feedTvBody();
    QCoro::Task<> loadSeries();
    QCoro::Task<> loadCloudState(Series series, AwaitGuard::Ticket ticket);
    QCoro::Task<> loadFavorite(QString id, AwaitGuard::Ticket ticket);
    QCoro::Task<> loadEpisodeProgress(Series series, AwaitGuard::Ticket ticket);
    QCoro::Task<> toggle(Series series);
    QCoro::Task<> markWatched(Episode episode);

    DetailPageServices m_services;
    RouteLoadStart<IdRouteArguments> m_route;
    AsyncFrameLoad* m_load;
    bool m_kidsBlocked = false;
    std::optional<Series> m_series;
    bool m_isFavorite = false;
    bool m_tvLayout = false;
    bool m_cloudStateRead = false;
    SeriesEpisodeProgress m_progress;
    SeasonRowsModel* m_seasons;
    TvSeriesBody* m_tvBody;
    // Tells actions that finish after the page closed to leave it alone.
    AwaitGuard m_life;
};
