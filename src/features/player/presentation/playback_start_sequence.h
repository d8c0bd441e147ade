#pragma once

#include "core/state/state_publisher.h"
#include "features/player/presentation/playback_start_state.h"

#include <QCoroTask>
#include <QObject>
#include <QStringList>
#include <QtQmlIntegration>
#include <chrono>
#include <functional>
#include <optional>

class Delay;
class PlaybackCatalog;
class SecureStorageService;
class VideoPlayerService;

// How the playback page starts its stream: finds the title's stream address, turns it
// into the ordered candidate addresses (plain http goes through the cloud's stream
// proxy) and tries each in the page's player session until one really plays.
// It runs once per page; the page owns it and may close at any wait.
class PlaybackStartSequence final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the playback page")
    Q_PROPERTY(PlaybackStartState state READ state NOTIFY stateChanged)

public:
    // What the playback route asks for.
    struct Route {
        QString contentId;
        QString contentType = QStringLiteral("movie");
        std::optional<int> startPositionSeconds;
        std::optional<QString> seriesId;
    };

    enum class ProxyVariant { Plain, AutoHls, ForceMp4, PreferHls };

    struct Dependencies {
        VideoPlayerService& session;
        PlaybackCatalog& catalog;
        SecureStorageService& storage;
        Delay& delay;
        // The stream-proxy address of a plain http source for that token.
        std::function<QString(const QString& source, const QString& token, ProxyVariant variant)> streamProxyUrl;
        // "Episode {n}" in the current language.
        std::function<QString(int number)> episodeNumberLabel;
        // Side look-ups of an episode, started without waiting.
        std::function<void(int episode, int season, const QString& seriesId)> loadSkipSegments;
        std::function<void(const QString& seriesId, int season)> loadSeasonEpisodes;
    };

    struct Timings {
        std::chrono::milliseconds startTimeout{35'000};
        std::chrono::milliseconds resumeStartTimeout{60'000}; // when the route starts at a saved position
        std::chrono::milliseconds betweenCandidates{250};
    };

    PlaybackStartSequence(Route route, Dependencies dependencies, Timings timings, QObject* parent = nullptr);
    PlaybackStartSequence(Route route, Dependencies dependencies, QObject* parent = nullptr);

    // True when a candidate plays. Never throws: a failed look-up answers false.
    QCoro::Task<bool> loadAndPlay();

    // The addresses to try, in order.
    QCoro::Task<QStringList> buildPlayCandidates(QString url);
    // A short label of an address's format, for the log.
    static QString formatType(const QString& url);

    const PlaybackStartState& state() const { return m_state.current(); }

signals:
    void stateChanged();

private:
    struct Found {
        QString url;
        QString title;
        std::optional<QString> seriesId; // episodes with a series only
        int seasonNumber = 1;
    };

    QCoro::Task<Found> lookUpTitle();
    QCoro::Task<bool> tryCandidates(QStringList candidates);
    void publish(PlaybackStartState::Phase phase, QString errorMessage);

    Route m_route;
    Dependencies m_deps;
    Timings m_timings;
    bool m_started = false;
    QString m_title;
    std::optional<QString> m_streamUrl;
    StatePublisher<PlaybackStartState> m_state;
};
