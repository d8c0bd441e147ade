#pragma once

#include "core/content/series.h"
#include "core/services/tmdb_artwork.h"
#include "core/state/await_guard.h"
#include "features/details/domain/episode_tmdb_lookup.h"
#include "features/details/domain/series_episode_progress.h"
#include "features/details/presentation/episode_rows_model.h"
#include "features/details/presentation/playback_choice.h"
#include "features/details/presentation/season_rows_model.h"

#include <QCoroTask>
#include <QObject>
#include <QSet>
#include <QtQml/qqmlregistration.h>
#include <optional>

class TmdbArtworkService;

// The series page in the TV layout: a hero from the catalogue and TMDB, the season
// picker and the rows of the chosen season, filled in from TMDB a chunk at a time.
// The series page feeds it; the season shown is fixed when the series first arrives
// (the resume episode's season, else the first season) and changes only by choice.
class TvSeriesBody : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the series page's controller")
    Q_PROPERTY(int selectedSeason READ selectedSeason NOTIFY seasonChanged)
    Q_PROPERTY(bool hasSeasonMenu READ hasSeasonMenu NOTIFY seriesChanged)
    Q_PROPERTY(QString seasonMenuLabel READ seasonMenuLabel NOTIFY seasonChanged)
    // The picker's rows: "Active" under the season shown.
    Q_PROPERTY(SeasonRowsModel* seasonChoices READ seasonChoices CONSTANT)
    Q_PROPERTY(EpisodeRowsModel* episodes READ episodes CONSTANT)
    Q_PROPERTY(QString heroTitle READ heroTitle NOTIFY artworkChanged)
    Q_PROPERTY(QString backdropUrl READ backdropUrl NOTIFY artworkChanged)
    Q_PROPERTY(QString posterUrl READ posterUrl NOTIFY artworkChanged)
    Q_PROPERTY(QString metadataLine READ metadataLine NOTIFY artworkChanged)
    Q_PROPERTY(QString tagline READ tagline NOTIFY artworkChanged)
    Q_PROPERTY(QString synopsis READ synopsis NOTIFY artworkChanged)
    Q_PROPERTY(QString credits READ credits NOTIFY artworkChanged)
    Q_PROPERTY(QString trailerUrl READ trailerUrl NOTIFY artworkChanged)
    // "Continue S{season} · E{episode}"; empty without a resume episode.
    Q_PROPERTY(QString continueLabel READ continueLabel NOTIFY resumeChanged)

public:
    explicit TvSeriesBody(TmdbArtworkService* tmdb, QObject* parent = nullptr);
    ~TvSeriesBody() override;

    void setSeries(const Series& series, const std::optional<ResumeEpisode>& resume);
    void setWatchedEpisodeIds(const QSet<QString>& ids);
    void setResume(const std::optional<ResumeEpisode>& resume);

    int selectedSeason() const { return static_cast<int>(m_selectedSeason); }
    bool hasSeasonMenu() const;
    QString seasonMenuLabel() const;
    SeasonRowsModel* seasonChoices() const { return m_seasonChoices; }
    EpisodeRowsModel* episodes() const { return m_episodes; }
    QString heroTitle() const;
    QString backdropUrl() const;
    QString posterUrl() const;
    QString metadataLine() const;
    QString tagline() const;
    QString synopsis() const;
    QString credits() const;
    QString trailerUrl() const;
    QString continueLabel() const;

    Q_INVOKABLE void selectSeason(int seasonNumber);
    // The resume episode for the resume question; an empty choice without one.
    Q_INVOKABLE PlaybackChoice continuePlayback() const;
    // An episode row: from the start (the resume question decides nothing here).
    Q_INVOKABLE PlaybackChoice episodePlayback(const QString& episodeId) const;
    // Opens the trailer outside the app (http and https only).
    Q_INVOKABLE void openTrailer() const;

signals:
    void seasonChanged();
    void seriesChanged();
    void artworkChanged();
    void resumeChanged();

private:
    const Season* season() const;
    std::optional<qint64> knownSeriesTmdbId() const;
    void updateRows();
    QCoro::Task<> loadTmdb(Series series, AwaitGuard::Ticket ticket);
    QCoro::Task<> refreshEpisodes(AwaitGuard::Ticket ticket);

    TmdbArtworkService* m_tmdb;
    std::optional<Series> m_series;
    qint64 m_selectedSeason = 1;
    QSet<QString> m_watchedIds;
    std::optional<ResumeEpisode> m_resume;
    std::optional<TmdbArtwork> m_artwork;
    std::optional<qint64> m_seriesTmdbId;
    EpisodeTmdbRecords m_tmdbByEpisodeId;
    SeasonRowsModel* m_seasonChoices;
    EpisodeRowsModel* m_episodes;
    // Per series: a new series drops the answers for the old one.
    AwaitGuard m_seriesLoads;
};
