/*
 * Runs one playback page from its route arguments to its teardown. start() acts once, queued when
 * both the arguments and the completed component are there, and builds the session and the start
 * sequence. Whenever the session changes its player, attachPlayer() hands the new one to the
 * transport, menus and prompts and settles the keep-awake state. The controller's coroutines take
 * a ticket from m_guard and check it after their waits, so answers that come in after close() are
 * dropped. close() shuts that guard first, then releases the sequence, then the session.
 */
#include "features/player/presentation/playback_controller.h"

#include "core/api/api_client.h"
#include "core/content/cloud_content_sync_service.h"
#include "core/content/content_repository.h"
#include "core/content/content_sync_service.h"
#include "core/content/watch_progress_refresh_notifier.h"
#include "core/l10n/app_localizations.h"
#include "core/platform/platform_services.h"
#include "core/router/page_navigator.h"
#include "core/state/service_offer.h"
#include "core/storage/secure_storage_service.h"
#include "core/tv/tv_mode.h"
#include "core/utils/clock.h"
#include "core/utils/detached_task.h"
#include "core/utils/stream_proxy_url.h"
#include "features/player/data/content_playback_catalog.h"
#include "features/player/data/content_playback_cloud_sync.h"
#include "features/player/data/mpv_player_factory.h"
#include "features/player/data/skip_segments_service.h"
#include "features/player/domain/playback_log.h"
#include "features/player/domain/stream_address.h"
#include "features/player/presentation/player_controls_visibility.h"
#include "features/player/presentation/player_key_map.h"
#include "features/player/presentation/player_menus.h"
#include "features/player/presentation/player_transport.h"

#include <QGuiApplication>
#include <QTimer>

namespace {

// Both words are taken by value because the coroutine still needs them after its first wait, when
// the caller's copies may be gone.
QCoro::Task<> storeVideoGeometry(SecureStorageService& storage, QString fit, QString alignment)
{
    co_await storage.setPlaybackVideoFit(std::move(fit));
    co_await storage.setPlaybackVideoAlignment(std::move(alignment));
}

// Each option is compared on its own, so at most one is on: ForceMp4 gives autoHls false, forceMp4
// true and preferHls false. A variant that matches none of the three leaves all of them off.
WebStreamOptions proxyOptions(PlaybackStartSequence::ProxyVariant variant)
{
    using Variant = PlaybackStartSequence::ProxyVariant;
    WebStreamOptions options;
    options.autoHls = variant == Variant::AutoHls;
    options.forceMp4 = variant == Variant::ForceMp4;
    options.preferHls = variant == Variant::PreferHls;
    return options;
}

// A factory offered through the service graph wins. Otherwise one libmpv factory is made at first
// use and kept for the life of the program, because Services holds only a reference to it.
PlaybackEngineFactory& appEngines()
{
    if (PlaybackEngineFactory* offered = ServiceOffer<PlaybackEngineFactory>::find()) {
        return *offered;
    }
    static MpvPlayerFactory drawnInTheVideoItem;
    return drawnInTheVideoItem;
}

} // namespace

PlaybackController::Services PlaybackController::Services::fromServiceGraph()
{
    // The callback below is stored and may be called after the notifier is destroyed; the pointer
    // is null by then and the call does nothing.
    QPointer<WatchProgressRefreshNotifier> notifier(&ServiceOffer<WatchProgressRefreshNotifier>::get());
    PlatformServices& platform = ServiceOffer<PlatformServices>::get();
    // The members are filled by position, so this order must follow the declaration of Services.
    return Services{
        ServiceOffer<ContentRepository>::get(),
        ServiceOffer<CloudContentSyncService>::get(),
        ServiceOffer<SecureStorageService>::get(),
        [notifier] {
            if (notifier) {
                notifier->notifyProgressChanged();
            }
        },
        appEngines(),
        ServiceOffer<ApiClient>::get().baseUrl().toString(),
        platform.keepAwake(),
        platform.clipboard(),
        platform.systemVolume(),
        Delay::real(),
        ServiceOffer<FoldablePosture>::get(),
        ServiceOffer<PageNavigator>::find(),
        &ServiceOffer<ApiClient>::get(),
    };
}

PlaybackController::PlaybackController(QObject* parent)
    : PlaybackController(Services::fromServiceGraph(), Timings{}, parent)
{ }

PlaybackController::PlaybackController(Services services, Timings timings, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_timings(timings)
    , m_transport(std::make_unique<PlayerTransport>(m_services.volume))
    , m_menus(std::make_unique<PlayerMenus>())
    , m_controls(std::make_unique<PlayerControlsVisibility>())
    , m_episodes(std::make_unique<SeasonEpisodeNavigation>(m_services.catalog, m_services.navigator))
    , m_skipPrompt(std::make_unique<SkipSegmentPrompt>())
    , m_upNext(std::make_unique<UpNextPrompt>())
{
    // The English label serves until componentComplete() replaces it with the text for the page's
    // own language.
    m_upNext->setPlayNextText(AppLocalizations::inEnglish().playNext());
    // Whether there is a next episode can change when the siblings do, so both prompts are told
    // again each time.
    connect(m_episodes.get(), &SeasonEpisodeNavigation::siblingsChanged, this, [this] {
        m_skipPrompt->setHasNextEpisode(m_episodes->hasNextEpisode());
        m_upNext->setHasNextEpisode(m_episodes->hasNextEpisode());
    });
    connect(m_upNext.get(), &UpNextPrompt::advanceRequested, this, [this] { m_episodes->goToEpisode(1); });
    // Without a QGuiApplication there is no application state to follow.
    if (qGuiApp) {
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &PlaybackController::handleApplicationState);
    }
}

PlaybackController::~PlaybackController()
{
    // Runs while all members still exist, and returns at once if the page was closed before.
    close();
}

void PlaybackController::followTvMode(TvMode* tvMode)
{
    // The layout is applied at once and again at each change. With no TvMode, tvLayout() is false
    // and the desktop layout holds.
    m_tvMode = tvMode;
    m_controls->setTvLayout(tvLayout());
    if (tvMode) {
        connect(tvMode, &TvMode::changed, this, [this] { m_controls->setTvLayout(tvLayout()); });
    }
}

bool PlaybackController::tvLayout() const
{
    return m_tvMode && m_tvMode->isTv();
}

void PlaybackController::componentComplete()
{
    // Set before the route is checked: whichever comes last, this call or the first
    // setArguments(), queues start().
    m_componentComplete = true;
    followTvMode(TvMode::of(this));
    m_menus->setTexts(AppLocalizations::of(this));
    m_upNext->setPlayNextText(AppLocalizations::of(this).playNext());
    // The stream starts once the page is in place, so the picture's item is there for it.
    if (m_hasRoute) {
        QMetaObject::invokeMethod(this, &PlaybackController::start, Qt::QueuedConnection);
    }
}

void PlaybackController::setArguments(const PlaybackRouteArguments& arguments)
{
    // Until start() has run, different arguments may still replace the earlier ones. Two changes
    // before then queue two calls; the first one uses the latest route and m_started turns the
    // second away.
    if ((m_hasRoute && arguments == m_route) || m_started) {
        return;
    }
    m_route = arguments;
    m_hasRoute = true;
    emit argumentsChanged();
    if (m_componentComplete) {
        QMetaObject::invokeMethod(this, &PlaybackController::start, Qt::QueuedConnection);
    }
}

const PlaybackStartState& PlaybackController::state() const
{
    // There is no sequence before start() or after close(): the first case shows a default state,
    // the second the state close() saved.
    return m_sequence ? m_sequence->state() : m_closedState;
}

QString PlaybackController::displayedStreamUrl() const
{
    return StreamAddress::redacted(state().streamUrlText());
}

PlaybackEngine* PlaybackController::player() const
{
    return m_session ? m_session->player() : nullptr;
}

// Read from the selected video track at each call rather than stored. With no player or no
// selected video track the result is an invalid size, -1 by -1 and not 0 by 0, so callers must
// check it before dividing.
QSizeF PlaybackController::videoSize() const
{
    if (const PlaybackEngine* engine = player()) {
        for (const PlaybackTrack& track : engine->tracks()) {
            if (track.kind == PlaybackTrack::Kind::Video && track.selected) {
                return QSizeF(track.width, track.height);
            }
        }
    }
    return {};
}

void PlaybackController::start()
{
    if (m_started || m_guard.isClosed()) {
        return;
    }
    m_started = true;
    m_episodes->setRoute(m_route);
    Services& services = m_services;
    m_catalog = std::make_unique<ContentPlaybackCatalog>(services.catalog);
    m_cloudSync = std::make_unique<ContentPlaybackCloudSync>(services.sync);
    m_session = std::make_unique<VideoPlayerService>(
        services.engines, *m_cloudSync, services.raiseWatchProgress, Clock::system(), m_timings.session);
    // Connected before the sequence runs, so attachPlayer() sees the very first player the session
    // reports.
    connect(m_session.get(), &VideoPlayerService::playerChanged, this, &PlaybackController::attachPlayer);

    const QString apiBaseUrl = services.apiBaseUrl;
    QPointer<PlaybackController> self(this);
    PlaybackStartSequence::Dependencies dependencies{
        *m_session,
        *m_catalog,
        services.storage,
        services.delay,
        [apiBaseUrl](const QString& source, const QString& token, PlaybackStartSequence::ProxyVariant variant) {
            return webStreamUrl(source, token, apiBaseUrl, proxyOptions(variant));
        },
        [self](int number) {
            // Falls back to the English label once the controller is gone.
            return (self ? AppLocalizations::of(self) : AppLocalizations::inEnglish()).episodeNumberLabel(number);
        },
        [self](int episode, int season, const QString& seriesId) {
            runDetached(lcPlayback, "looking up the skip segments",
                [self, episode, season, seriesId] { return self->loadSkipSegments(episode, season, seriesId); });
        },
        [episodes = m_episodes.get()](const QString& seriesId, int season) { episodes->loadSeason(seriesId, season); },
    };
    PlaybackStartSequence::Route route{m_route.contentId, m_route.contentType, m_route.startPosition, m_route.seriesId};
    m_sequence = std::make_unique<PlaybackStartSequence>(std::move(route), std::move(dependencies), m_timings.start);
    connect(m_sequence.get(), &PlaybackStartSequence::stateChanged, this, &PlaybackController::stateChanged);

    // These tasks do not wait for each other, so the stored fit may arrive before or after the
    // first player. That is why applyVideoFit() is called both from hydrateVideoGeometry() and
    // from attachPlayer().
    runDetached(lcPlayback, "starting playback", [this] { return runStartSequence(); });
    runDetached(lcPlayback, "reading the video geometry", [this] { return hydrateVideoGeometry(); });
    runDetached(lcPlayback, "reading the playback settings", [this] { return loadPlaybackPrefs(); });
    runDetached(lcPlayback, "reading the fold split mode",
        [storage = &services.storage, posture = &services.posture] { return posture->hydrateFromStorage(storage); });
}

QCoro::Task<> PlaybackController::runStartSequence()
{
    const auto guard = m_guard.ticket();
    QPointer<PlaybackStartSequence> sequence(m_sequence.get());
    co_await sequence->loadAndPlay();
    // close() may have destroyed the sequence during the wait, so only the ticket is asked here.
    if (guard.live()) {
        updateKeepAwake();
    }
}

void PlaybackController::close()
{
    if (m_guard.isClosed()) {
        return;
    }
    // Closed before the rest is torn down: waiting coroutines find their tickets dead, and
    // updateKeepAwake(), reached through attachPlayer() below, lets the display sleep again.
    m_guard.close();
    m_episodes->close();
    if (m_sequence) {
        // Copied before the sequence goes, so the title, error and address stay readable on the
        // closed page.
        m_closedState = m_sequence->state();
        // The sequence stops at its next wait and opens nothing more.
        m_sequence.reset();
    }
    if (m_session) {
        // Cut before dispose(), so player changes during the teardown do not reach attachPlayer().
        // It runs once at the end, when player() is null.
        disconnect(m_session.get(), nullptr, this, nullptr);
        m_session->dispose();
        m_session.reset();
    }
    // Without a session there is no player: this detaches the last one.
    attachPlayer();
}

void PlaybackController::attachPlayer()
{
    // The kept handles let the old connections be cut without the old engine, which may already be
    // gone.
    for (const auto& connection : std::as_const(m_playerConnections)) {
        disconnect(connection);
    }
    m_playerConnections.clear();
    PlaybackEngine* engine = player();
    m_transport->setPlayer(engine);
    m_menus->setPlayer(engine);
    // Skip and up-next prompts belong to episodes only.
    m_skipPrompt->setPlayer(playsEpisode() ? engine : nullptr);
    m_upNext->setPlayer(playsEpisode() ? engine : nullptr);
    if (engine) {
        // A new engine has not been told the viewer's fit yet, so it is applied to each one.
        applyVideoFit();
        m_playerConnections.append(
            connect(engine, &PlaybackEngine::playingChanged, this, &PlaybackController::updateKeepAwake));
        m_playerConnections.append(
            connect(engine, &PlaybackEngine::tracksChanged, this, &PlaybackController::videoSizeChanged));
    }
    // Called directly as well, because losing a player, or getting one that already plays, need
    // not raise playingChanged on a connection made here.
    updateKeepAwake();
    emit playerChanged();
    emit videoSizeChanged();
}

void PlaybackController::updateKeepAwake()
{
    const PlaybackEngine* engine = player();
    const bool awake = !m_guard.isClosed() && engine && engine->isPlaying();
    // The platform is called only when the answer changes. m_keptAwake starts false, so a page
    // that never plays leaves the display setting alone.
    if (awake != m_keptAwake) {
        m_keptAwake = awake;
        m_services.keepAwake.setKeepAwake(awake);
    }
}

void PlaybackController::setFullScreen(bool fullScreen)
{
    if (fullScreen != m_fullScreen) {
        m_fullScreen = fullScreen;
        emit fullScreenChanged();
    }
}

void PlaybackController::setWindowVisible(bool visible)
{
    if (visible == m_windowVisible) {
        return;
    }
    m_windowVisible = visible;
    emit windowVisibleChanged();
    // Nobody watches a hidden window; coming back does not resume by itself.
    if (!visible) {
        m_transport->pause();
    }
}

void PlaybackController::handleApplicationState(Qt::ApplicationState state)
{
    // ApplicationInactive is left out on purpose: a window that only loses the focus keeps
    // playing.
    if (state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended) {
        m_transport->pause();
    }
}

bool PlaybackController::handleKey(int key, int modifiers)
{
    using Action = PlayerKeyMap::Action;
    // The controls are drawn only over a playing picture: while the stream loads, Back
    // leaves rather than hiding controls nobody sees.
    const PlayerKeyMap::Context context{tvLayout(), m_fullScreen, showsVideo() && m_controls->isVisible()};
    const Action action = PlayerKeyMap::actionFor(key, Qt::KeyboardModifiers(modifiers), context);
    // Actions that break out of the switch reach the poke at its end, so seeking or changing the
    // volume also brings up the controls. The cases that return skip it; a new action must choose
    // between the two.
    switch (action) {
    case Action::None:
        // Moving the focus between the controls is an interaction too.
        if (context.controlsVisible) {
            m_controls->poke();
        }
        return false;
    case Action::HideControls:
        // Returns without the poke, which would show the controls again.
        m_controls->hide();
        return true;
    case Action::Leave:
        emit leaveRequested();
        return true;
    case Action::ShowControls:
        // Nothing more to do: the poke after the switch shows the controls.
        break;
    case Action::TogglePlayPause:
        m_transport->togglePlayPause();
        break;
    case Action::Play:
        m_transport->play();
        break;
    case Action::Pause:
        m_transport->pause();
        break;
    case Action::SeekBackward:
        // The step follows the viewer's setting: at the initial 10 this seeks by -10 and
        // SeekForward by 10.
        m_transport->seekBy(-m_seekIntervalSeconds);
        break;
    case Action::SeekForward:
        m_transport->seekBy(m_seekIntervalSeconds);
        break;
    case Action::VolumeUp:
        m_transport->stepVolume(1);
        break;
    case Action::VolumeDown:
        m_transport->stepVolume(-1);
        break;
    case Action::ToggleMute:
        m_transport->toggleMute();
        break;
    case Action::ToggleFullScreen:
        setFullScreen(!m_fullScreen);
        break;
    case Action::ExitFullScreen:
        setFullScreen(false);
        break;
    }
    m_controls->poke();
    return true;
}

QCoro::Task<> PlaybackController::hydrateVideoGeometry()
{
    const auto guard = m_guard.ticket();
    SecureStorageService& storage = m_services.storage;
    const QString fit = co_await storage.getPlaybackVideoFit();
    // close() may have run during the wait, so members are changed only while the ticket is live.
    // The same check must follow any wait added here.
    if (!guard.live()) {
        co_return;
    }
    const QString alignment = co_await storage.getPlaybackVideoAlignment();
    if (!guard.live()) {
        co_return;
    }
    // Both words are read before either is applied, so the views get one signal for a complete
    // pair.
    m_videoFit = VideoGeometry::fitFromStorageKey(fit);
    m_videoAlignment = VideoGeometry::alignmentFromStorageKey(alignment);
    applyVideoFit();
    emit videoGeometryChanged();
}

QCoro::Task<> PlaybackController::loadPlaybackPrefs()
{
    const auto guard = m_guard.ticket();
    SecureStorageService& storage = m_services.storage;
    const bool autoplayNext = co_await storage.getPlaybackAutoplayNext();
    if (!guard.live()) {
        co_return;
    }
    const int seconds = co_await storage.getPlaybackSeekSeconds();
    if (!guard.live()) {
        co_return;
    }
    // The seek interval doubles as the up-next window before the end.
    m_upNext->setSettings(UpNextSettings{autoplayNext, seconds});
    // A stored value of 10 equals the initial one and raises no signal; a stored 15 does.
    if (seconds != m_seekIntervalSeconds) {
        m_seekIntervalSeconds = seconds;
        emit seekIntervalSecondsChanged();
    }
}

bool PlaybackController::playsEpisode() const
{
    // The type word must match exactly, upper and lower case included. Anything else, an empty
    // type too, makes attachPlayer() give the prompts no player.
    return m_route.contentType == QStringLiteral("episode");
}

QCoro::Task<> PlaybackController::loadSkipSegments(int episode, int season, QString seriesId)
{
    const auto guard = m_guard.ticket();
    ApiClient* const api = m_services.api;
    if (!api) {
        co_return;
    }
    // A missing id becomes 0 and so takes the same path as an unusable one: below 1, the series is
    // looked up in the catalog. A route that brings 42 skips the lookup and goes straight to the
    // fetch.
    qint64 tmdbId = m_route.seriesTmdbId.value_or(0);
    try {
        if (tmdbId < 1) {
            const std::optional<Series> series = co_await m_services.catalog.getSeriesById(seriesId);
            if (!guard.live() || !series) {
                co_return;
            }
            tmdbId = series->tmdbId.value_or(0);
        }
    } catch (const std::exception& error) {
        // Skip segments are an extra, so a failed lookup is only logged and playback goes on
        // without them.
        qCDebug(lcPlayback) << "[Playback] Skip segments lookup failed:" << error.what();
        co_return;
    }
    // Lives in the coroutine's frame and so outlasts the wait for its own fetch.
    SkipSegmentsService service(*api);
    const std::optional<EpisodeSkipSegments> segments = co_await service.fetch(episode, season, tmdbId);
    if (!guard.live() || !segments) {
        co_return;
    }
    m_skipPrompt->setSegments(*segments);
    m_upNext->setOutro(segments->outro);
}

void PlaybackController::setVideoFit(VideoGeometry::Fit fit)
{
    m_videoFit = fit;
    // Applied before the signal, so listeners find the engine already set to the new fit.
    applyVideoFit();
    emit videoGeometryChanged();
    persistVideoGeometry();
}

void PlaybackController::setVideoAlignment(VideoGeometry::Alignment alignment)
{
    // Only the fit is passed to the engine; the alignment is left to whoever listens for the
    // signal.
    m_videoAlignment = alignment;
    emit videoGeometryChanged();
    persistVideoGeometry();
}

// With no player nothing is lost: m_videoFit keeps the choice and attachPlayer() applies it to the
// next one.
void PlaybackController::applyVideoFit()
{
    // The view sizes the picture's area by pictureRect; only "fill" gives it another shape than the picture's.
    if (PlaybackEngine* engine = player()) {
        engine->setKeepAspect(m_videoFit != VideoGeometry::Fit::Fill);
    }
}

void PlaybackController::persistVideoGeometry()
{
    // Both words are written every time, fit first; the page keeps its choice if the store fails.
    runDetached(lcPlayback, "storing the video geometry",
        [storage = &m_services.storage, fit = VideoGeometry::storageKeyForFit(m_videoFit),
            alignment = VideoGeometry::storageKeyForAlignment(m_videoAlignment)] {
            // Works from the captured words and the storage pointer, not from the controller, so a
            // later change of fit does not alter a write already under way.
            return storeVideoGeometry(*storage, fit, alignment);
        });
}

void PlaybackController::copyStreamUrl()
{
    // Without an address the clipboard keeps what it held and no copied mark appears.
    if (!state().hasStreamUrl()) {
        return;
    }
    // What the view shows is what leaves the app: a pasted address never carries a credential.
    m_services.clipboard.setText(displayedStreamUrl());
    // With the default of 3 seconds, presses at 0 and 2 seconds clear the mark at 3; the second
    // timer, at 5, finds it already cleared and setCopied() emits nothing.
    setCopied(true);
    // Each press clears the mark after its own delay, so the first press decides.
    QTimer::singleShot(m_timings.copiedFeedback, this, [this] { setCopied(false); });
}

void PlaybackController::setCopied(bool copied)
{
    if (copied != m_copied) {
        m_copied = copied;
        emit copiedChanged();
    }
}
