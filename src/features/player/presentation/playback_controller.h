#pragma once

#include "core/layout/foldable_posture.h"
#include "core/router/route_arguments.h"
#include "core/state/await_guard.h"
#include "features/player/data/video_player_service.h"
#include "features/player/domain/video_geometry.h"
#include "features/player/presentation/playback_start_sequence.h"
#include "features/player/presentation/playback_start_state.h"
#include "features/player/presentation/player_controls_visibility.h"
#include "features/player/presentation/player_menus.h"
#include "features/player/presentation/player_transport.h"
#include "features/player/presentation/season_episode_navigation.h"
#include "features/player/presentation/skip_segment_prompt.h"
#include "features/player/presentation/up_next_prompt.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QSizeF>
#include <QtQmlIntegration>
#include <chrono>
#include <memory>

class ApiClient;
class ClipboardService;
class ContentRepository;
class ContentSyncService;
class Delay;
class KeepAwake;
class PlaybackCatalog;
class PlaybackCloudSync;
class PageNavigator;
class PlaybackEngineFactory;
class SecureStorageService;
class SystemVolume;
class TvMode;

// The playback page's controller: takes the page's route arguments, owns the page's
// player session and runs its start sequence once, publishes loading, playing or the
// failure with the title's own address, keeps the display awake while a video plays,
// pauses when the window is hidden, keeps the picture geometry the viewer chose, and
// turns keys into player actions. Closing (or destroying) it releases every player,
// timer and request of the page, also in the middle of the start.
class PlaybackController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(PlaybackRouteArguments arguments READ route WRITE setArguments NOTIFY argumentsChanged)
    Q_PROPERTY(PlaybackStartState state READ state NOTIFY stateChanged)
    // The phase and what the views show of it, ready for QML.
    Q_PROPERTY(bool loading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool showsVideo READ showsVideo NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ isFailed NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged)
    Q_PROPERTY(bool hasStreamUrl READ hasStreamUrl NOTIFY stateChanged)
    // The failure view's address with every token and provider credential masked; "Copy
    // stream URL" copies this same form.
    Q_PROPERTY(QString displayedStreamUrl READ displayedStreamUrl NOTIFY stateChanged)
    Q_PROPERTY(bool copied READ isCopied NOTIFY copiedChanged)
    Q_PROPERTY(PlaybackEngine* player READ player NOTIFY playerChanged)
    Q_PROPERTY(QSizeF videoSize READ videoSize NOTIFY videoSizeChanged)
    Q_PROPERTY(PlayerTransport* transport READ transport CONSTANT)
    Q_PROPERTY(PlayerMenus* menus READ menus CONSTANT)
    Q_PROPERTY(PlayerControlsVisibility* controls READ controls CONSTANT)
    Q_PROPERTY(VideoGeometry::Fit videoFit READ videoFit NOTIFY videoGeometryChanged)
    Q_PROPERTY(VideoGeometry::Alignment videoAlignment READ videoAlignment NOTIFY videoGeometryChanged)
    Q_PROPERTY(bool fullScreen READ isFullScreen WRITE setFullScreen NOTIFY fullScreenChanged)
    Q_PROPERTY(bool windowVisible READ isWindowVisible WRITE setWindowVisible NOTIFY windowVisibleChanged)
    Q_PROPERTY(int seekIntervalSeconds READ seekIntervalSeconds NOTIFY seekIntervalSecondsChanged)
    Q_PROPERTY(bool useTabletopSplit READ useTabletopSplit CONSTANT)
    Q_PROPERTY(SeasonEpisodeNavigation* episodes READ episodes CONSTANT)
    Q_PROPERTY(SkipSegmentPrompt* skipPrompt READ skipPrompt CONSTANT)
    Q_PROPERTY(UpNextPrompt* upNext READ upNext CONSTANT)

public:
    // What the page works with; the app's come from the service graph and the platform.
    struct Services {
        ContentRepository& catalog;
        ContentSyncService& sync;
        SecureStorageService& storage;
        std::function<void()> raiseWatchProgress;
        PlaybackEngineFactory& engines;
        QString apiBaseUrl; // where the stream proxy lives
        KeepAwake& keepAwake;
        ClipboardService& clipboard;
        SystemVolume& volume;
        Delay& delay;
        FoldablePosture& posture;
        // Where the episode buttons go; none for a page outside the app's router.
        PageNavigator* navigator = nullptr;
        // Where an episode's skip segments come from; none offers no skip prompts.
        ApiClient* api = nullptr;

        static Services fromServiceGraph();
    };

    struct Timings {
        PlaybackStartSequence::Timings start;
        VideoPlayerService::Timings session;
        std::chrono::milliseconds copiedFeedback{3'000};
    };

    // For the page: its services come from the service graph.
    explicit PlaybackController(QObject* parent = nullptr);
    PlaybackController(Services services, Timings timings, QObject* parent = nullptr);
    ~PlaybackController() override;

    void classBegin() override { }
    void componentComplete() override;

    // The page's route arguments; the first ones given start playback once the page is complete.
    void setArguments(const PlaybackRouteArguments& arguments);
    const PlaybackRouteArguments& route() const { return m_route; }

    const PlaybackStartState& state() const;
    bool isLoading() const { return state().phase == PlaybackStartState::Phase::Loading; }
    bool showsVideo() const { return state().phase == PlaybackStartState::Phase::Playing; }
    bool isFailed() const { return state().phase == PlaybackStartState::Phase::Failed; }
    QString title() const { return state().title; }
    QString errorMessage() const { return state().errorMessage; }
    bool hasStreamUrl() const { return state().hasStreamUrl(); }
    QString displayedStreamUrl() const;
    bool isCopied() const { return m_copied; }
    PlaybackEngine* player() const;
    QSizeF videoSize() const;
    PlayerTransport* transport() const { return m_transport.get(); }
    PlayerMenus* menus() const { return m_menus.get(); }
    PlayerControlsVisibility* controls() const { return m_controls.get(); }
    VideoGeometry::Fit videoFit() const { return m_videoFit; }
    VideoGeometry::Alignment videoAlignment() const { return m_videoAlignment; }
    bool isFullScreen() const { return m_fullScreen; }
    void setFullScreen(bool fullScreen);
    bool isWindowVisible() const { return m_windowVisible; }
    void setWindowVisible(bool visible);
    int seekIntervalSeconds() const { return m_seekIntervalSeconds; }
    static constexpr bool useTabletopSplit();
    VideoPlayerService* session() const { return m_session.get(); }
    SeasonEpisodeNavigation* episodes() const { return m_episodes.get(); }
    SkipSegmentPrompt* skipPrompt() const { return m_skipPrompt.get(); }
    UpNextPrompt* upNext() const { return m_upNext.get(); }

    // Starts the page's playback once; the page does it when it is set up.
    Q_INVOKABLE void start();
    // Sends the last progress report and releases everything; nothing plays afterwards.
    Q_INVOKABLE void close();

    // The viewer's key: true when the player used it.
    Q_INVOKABLE bool handleKey(int key, int modifiers);
    Q_INVOKABLE void setVideoFit(VideoGeometry::Fit fit);
    Q_INVOKABLE void setVideoAlignment(VideoGeometry::Alignment alignment);
    Q_INVOKABLE void copyStreamUrl();

signals:
    void argumentsChanged();
    void stateChanged();
    void copiedChanged();
    void playerChanged();
    void videoSizeChanged();
    void videoGeometryChanged();
    void fullScreenChanged();
    void windowVisibleChanged();
    void seekIntervalSecondsChanged();
    // Escape or Back asked to close the page.
    void leaveRequested();

private:
    QCoro::Task<> runStartSequence();
    QCoro::Task<> hydrateVideoGeometry();
    QCoro::Task<> loadPlaybackPrefs();
    QCoro::Task<> loadSkipSegments(int episode, int season, QString seriesId);
    bool playsEpisode() const;
    void persistVideoGeometry();
    void applyVideoFit();
    void attachPlayer();
    void updateKeepAwake();
    void setCopied(bool copied);
    void handleApplicationState(Qt::ApplicationState state);
    void followTvMode(TvMode* tvMode);
    bool tvLayout() const;

    Services m_services;
    Timings m_timings;
    PlaybackRouteArguments m_route;
    bool m_hasRoute = false;
    bool m_componentComplete = false;
    bool m_started = false;
    // Also records whether the controller is closed: answers that arrive after an await are wanted
    // only until then.
    AwaitGuard m_guard;

    std::unique_ptr<PlaybackCatalog> m_catalog;
    std::unique_ptr<PlaybackCloudSync> m_cloudSync;
    std::unique_ptr<VideoPlayerService> m_session;
    std::unique_ptr<PlaybackStartSequence> m_sequence;
    PlaybackStartState m_closedState; // what shows once the sequence is gone
    QList<QMetaObject::Connection> m_playerConnections;

    std::unique_ptr<PlayerTransport> m_transport;
    std::unique_ptr<PlayerMenus> m_menus;
    std::unique_ptr<PlayerControlsVisibility> m_controls;
    std::unique_ptr<SeasonEpisodeNavigation> m_episodes;
    std::unique_ptr<SkipSegmentPrompt> m_skipPrompt;
    std::unique_ptr<UpNextPrompt> m_upNext;
    // The TV layout of the engine that made the page; none outside QML (the desktop layout).
    QPointer<TvMode> m_tvMode;

    VideoGeometry::Fit m_videoFit = VideoGeometry::Fit::Contain;
    VideoGeometry::Alignment m_videoAlignment = VideoGeometry::Alignment::Center;
    int m_seekIntervalSeconds = 10;
    bool m_fullScreen = false;
    bool m_windowVisible = true;
    bool m_keptAwake = false;
    bool m_copied = false;
};

constexpr bool PlaybackController::useTabletopSplit()
{
    return FoldablePosture::shouldUseTabletopSplit();
}
