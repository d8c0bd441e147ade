#pragma once

#include "core/services/catalog_auto_refresh_cloud_setting.h"
#include "core/state/await_guard.h"
#include "core/state/qml_singleton_instance.h"
#include "core/state/state_publisher.h"
#include "core/utils/clock.h"
#include "core/utils/one_shot_timer.h"
#include "features/playlists/data/create_playlist_request.h"
#include "features/playlists/data/playlist.h"
#include "features/playlists/data/playlist_catalog_probe_result.h"
#include "features/playlists/data/playlist_catalog_refresh_result.h"
#include "features/playlists/data/playlist_connection_test_result.h"
#include "features/playlists/data/test_playlist_connection_request.h"
#include "features/playlists/data/update_playlist_request.h"
#include "features/playlists/domain/playlist_creation.h"
#include "features/playlists/presentation/cubits/playlist_list_model.h"
#include "features/playlists/presentation/cubits/playlists_state.h"

#include <QCoroTask>
#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class PlaylistsRepository;
class SecureStorageService;

// The one app-wide holder of the account's playlists: loads them from the cloud,
// activates, creates, updates and deletes them, runs catalogue probes and cloud
// catalogue refreshes, and keeps the catalogue auto-refresh schedule with its timer.
//
// Views read `state` for the flags and `playlists` for the list, a model whose rows
// stay in place when only a flag changes.
class PlaylistsCubit : public QObject, public PlaylistCreation {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(PlaylistsState state READ state NOTIFY stateChanged)
    // A load has finished at least once (the state's flag, for views that read no state).
    Q_PROPERTY(bool initialised READ initialised NOTIFY stateChanged)
    Q_PROPERTY(PlaylistListModel* playlists READ playlists CONSTANT)

public:
    // What runs after a successful scheduled refresh: clear the catalogue caches and
    // raise the catalogue notifier, so the catalogue screens reload.
    using CatalogContentRefresh = std::function<void()>;

    PlaylistsCubit(PlaylistsRepository& repository, SecureStorageService& storage,
        CatalogAutoRefreshCloudSetting& cloudSetting, CatalogContentRefresh applyCatalogContentRefresh,
        const Clock& clock = Clock::system(), std::unique_ptr<OneShotTimer> timer = OneShotTimer::create(),
        QObject* parent = nullptr);
    ~PlaylistsCubit() override;

    // QML reaches the graph's holder as the `PlaylistsCubit` singleton.
    static PlaylistsCubit* create(QQmlEngine* qml, QJSEngine* js)
    {
        return QmlSingletonInstance<PlaylistsCubit>::create(qml, js);
    }

    const PlaylistsState& state() const { return m_publisher.current(); }
    bool initialised() const { return state().initialised; }
    PlaylistListModel* playlists() { return &m_playlists; }

    // The operations as QML starts them: each runs on its own and publishes its outcome
    // (a failure in `errorMessage`). The forms below that take or answer more are for
    // C++ callers (page controllers) that wait for the outcome.
    Q_INVOKABLE void load(bool silent = false);
    Q_INVOKABLE void activate(const QString& id);
    Q_INVOKABLE void deletePlaylist(const QString& id);
    Q_INVOKABLE void probeCatalog(const QString& id, bool silent = false);
    Q_INVOKABLE void refreshCloudCatalog(const QString& id, bool force, bool silent);
    Q_INVOKABLE void setCatalogAutoRefreshMinutes(int minutes);
    Q_INVOKABLE void evaluateCatalogAutoRefreshDue();

    // Loads the auto-refresh interval and the list; activates the first playlist when
    // none is active. Never fails: a failure is recorded in `errorMessage`. Asked for
    // while another load still waits for its list, it waits for that one instead.
    QCoro::Task<> loadAsync(bool silent = false);
    // These record a failure in `errorMessage` and fail with it.
    QCoro::Task<> activateAsync(QString id);
    QCoro::Task<Playlist> create(CreatePlaylistRequest request) override;
    QCoro::Task<Playlist> update(QString id, UpdatePlaylistRequest request);
    QCoro::Task<> deletePlaylistAsync(QString id);
    // Passed through; the state is untouched.
    QCoro::Task<PlaylistConnectionTestResult> testConnection(TestPlaylistConnectionRequest request);
    QCoro::Task<PlaylistConnectionTestResult> testSavedConnection(QString id);
    // Keeps the result per playlist. Unless silent, marks the playlist as busy and
    // records a failure; fails with the failure either way.
    QCoro::Task<PlaylistCatalogProbeResult> probeCatalogAsync(QString id, bool silent = false);
    // None when the refresh failed; never fails. An import already running in the
    // cloud ends quietly, without an error text.
    QCoro::Task<std::optional<PlaylistCatalogRefreshResult>> refreshCloudCatalogAsync(
        QString id, bool force, bool silent);

    // The auto-refresh schedule.
    QCoro::Task<> setCatalogAutoRefreshMinutesAsync(int minutes);
    // Re-arms from the stored last run; called whenever the app returns to the foreground.
    QCoro::Task<> evaluateCatalogAutoRefreshDueAsync();
    // Records now as the last run and re-arms; also called after a manual catalogue reload.
    QCoro::Task<> noteCatalogAutoRefreshCompleted();

    // Forgets everything of the current account: cancels the timer, abandons work in
    // flight and publishes the initial state. Called on sign-out and when another
    // account signs in.
    void reset();
    // Cancels the timer; nothing is published afterwards.
    void close();

signals:
    void stateChanged();

private:
    // A load whose list is still to come, which a load asked for meanwhile waits for.
    struct PendingLoad {
        quint64 id = 0;
        QFuture<void> done;
    };

    void change(const std::function<void(PlaylistsState&)>& edit);
    void markLoading();
    // A load that asks the cloud whatever else is in flight (after a change of the list).
    QCoro::Task<> startLoad(bool silent);
    QCoro::Task<> fetchAndPublish(bool silent, quint64 loadId);
    // Later loads ask for themselves: the list of load `loadId` has come.
    void stopJoining(quint64 loadId);
    // An activation, creation, update or deletion begins.
    void startMutation();
    // A probe or refresh of `id` runs in the foreground.
    void markForegroundCatalogWork(const QString& id);
    QCoro::Task<> adoptList(QList<Playlist> playlists);
    void pruneCatalogProbes(const QList<Playlist>& playlists);
    QCoro::Task<> cacheActiveId(QList<Playlist> playlists);
    // Sends a creation or an update, then reloads the list silently.
    QCoro::Task<Playlist> saveAndReload(std::function<QCoro::Task<Playlist>()> send);
    void afterPlaylistMutationKickCloudSync();
    void recordFailure(std::exception_ptr failure);
    // Records a mutation's failure while the holder is there to show it, then hands it on.
    // Static: the holder may be gone (a client aborts its requests when destroyed, which
    // resumes this work), and then not even a member function may be called on it.
    [[noreturn]] static void failAfter(
        PlaylistsCubit* self, const AwaitGuard::Ticket& ticket, std::exception_ptr failure);

    QCoro::Task<> syncCatalogAutoRefreshFromServer(int localMinutes);
    QCoro::Task<> storeAndPublishInterval(int minutes);
    QCoro::Task<> rescheduleCatalogTimer(std::optional<std::chrono::milliseconds> retryAfter = std::nullopt);
    QCoro::Task<std::optional<std::chrono::milliseconds>> timeUntilCatalogAutoRefreshDue();
    void arm(std::chrono::milliseconds delay);
    QCoro::Task<> runScheduledCatalogRefresh();
    void broadcastCatalogReload();

    PlaylistsRepository& m_repository;
    SecureStorageService& m_storage;
    CatalogAutoRefreshCloudSetting& m_cloudSetting;
    CatalogContentRefresh m_applyCatalogContentRefresh;
    const Clock& m_clock;
    std::unique_ptr<OneShotTimer> m_timer;
    PlaylistListModel m_playlists;
    StatePublisher<PlaylistsState> m_publisher;
    // Work started for one account and one lifetime of the holder stops quietly once
    // the holder is gone, closed or reset.
    AwaitGuard m_guard;
    // Re-arms of the timer interleave at a keychain read; the newest one decides.
    AwaitGuard m_rearmGuard;
    bool m_scheduledRunInProgress = false;
    std::optional<PendingLoad> m_pendingLoad;
    quint64 m_lastLoadId = 0;
};
