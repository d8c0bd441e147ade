/*
 * Loads, changes and activates playlists, and runs the timed catalogue refresh, publishing the
 * outcome as one PlaylistsState. Edits go through change, which publishes a modified copy; the
 * publisher then updates the row model and signals observers. Coroutines that touch the state
 * after a wait first check a ticket from m_guard, so work begun before reset or close does not
 * write into what follows. A load brings in the interval and the list, and then re-arms the timer;
 * a timed run ends by re-arming it again.
 */
#include "features/playlists/presentation/cubits/playlists_cubit.h"

#include "core/storage/secure_storage_service.h"
#include "core/utils/detached_task.h"
#include "features/playlists/data/playlists_exception.h"
#include "features/playlists/data/playlists_repository.h"
#include "features/playlists/playlists_logging.h"
#include "features/playlists/presentation/playlist_failure_text.h"
#include "features/playlists/presentation/widgets/catalog_auto_refresh.h"

#include <QCoroFuture>
#include <QPromise>
#include <QSet>
#include <algorithm>

namespace {

// The refusal code that refreshCloudCatalogAsync treats as "already running" instead of as an
// error to show.
const QString catalogSyncInProgress = QStringLiteral("CATALOG_SYNC_IN_PROGRESS");

} // namespace

PlaylistsCubit::PlaylistsCubit(PlaylistsRepository& repository, SecureStorageService& storage,
    CatalogAutoRefreshCloudSetting& cloudSetting, CatalogContentRefresh applyCatalogContentRefresh, const Clock& clock,
    std::unique_ptr<OneShotTimer> timer, QObject* parent)
    : QObject(parent)
    , m_repository(repository)
    , m_storage(storage)
    , m_cloudSetting(cloudSetting)
    , m_applyCatalogContentRefresh(std::move(applyCatalogContentRefresh))
    , m_clock(clock)
    , m_timer(std::move(timer))
    , m_publisher(PlaylistsState{}, [this] {
        // The rows are set before the signal, so a listener that reads the model from stateChanged
        // finds the list of the same state.
        m_playlists.setRows(state().playlists);
        emit stateChanged();
    })
{ }

PlaylistsCubit::~PlaylistsCubit()
{
    // The timer's callback captures this, so it must not fire once the object is gone.
    m_timer->stop();
}

void PlaylistsCubit::change(const std::function<void(PlaylistsState&)>& edit)
{
    // The edit works on a copy, so observers see its changes together in one publication and not a
    // half-edited state.
    PlaylistsState next = state();
    edit(next);
    m_publisher.publish(std::move(next));
}

void PlaylistsCubit::startMutation()
{
    // Whoever calls this must clear mutating again on success; recordFailure does so on failure.
    change([](PlaylistsState& s) {
        s.mutating = true;
        s.errorMessage.reset();
    });
}

void PlaylistsCubit::markForegroundCatalogWork(const QString& id)
{
    change([&id](PlaylistsState& s) {
        s.catalogProbeLoadingId = id;
        s.errorMessage.reset();
    });
}

void PlaylistsCubit::markLoading()
{
    change([](PlaylistsState& s) {
        s.loading = true;
        s.errorMessage.reset();
    });
}

// Joins a load that is already running instead of sending a second one. Saving and deleting call
// startLoad directly, because a running load may have read the list before their change.
QCoro::Task<> PlaylistsCubit::loadAsync(bool silent)
{
    if (!m_pendingLoad) {
        co_await startLoad(silent);
        co_return;
    }
    // The running load may be silent, so a caller that wants the loading mark has to set it here.
    if (!silent) {
        markLoading();
    }
    // Waits on a copy of the future, since m_pendingLoad may be reset or replaced during the wait.
    QFuture<void> pending = m_pendingLoad->done;
    co_await pending;
}

QCoro::Task<> PlaylistsCubit::startLoad(bool silent)
{
    QPromise<void> promise;
    promise.start();
    // A newer load replaces m_pendingLoad while an older one still runs; the id tells them apart
    // when the older one ends.
    const quint64 id = ++m_lastLoadId;
    m_pendingLoad = PendingLoad{id, promise.future()};
    const auto ticket = m_guard.ticket();
    co_await fetchAndPublish(silent, id);
    // Needs only the object to exist, not a live ticket: the id check in stopJoining already keeps
    // an outdated load from clearing a newer one.
    if (ticket.ownerAlive()) {
        stopJoining(id);
    }
    // The promise is local to this coroutine, so joined callers are released even if the cubit is
    // gone.
    promise.finish();
}

void PlaylistsCubit::stopJoining(quint64 loadId)
{
    // If load 3 ends while load 4 is pending, the ids differ and load 4 can still be joined.
    if (m_pendingLoad && m_pendingLoad->id == loadId) {
        m_pendingLoad.reset();
    }
}

// Settles the refresh interval first, then fetches and publishes the list, and arms the timer
// last. Failures end up in errorMessage and are not thrown to the caller.
QCoro::Task<> PlaylistsCubit::fetchAndPublish(bool silent, quint64 loadId)
{
    const auto ticket = m_guard.ticket();
    if (!silent) {
        markLoading();
    }
    // Kept outside the try block so that a failure after the list has arrived, such as in
    // adoptList, still publishes the list along with the error.
    std::optional<QList<Playlist>> fetched;
    std::exception_ptr failure;
    try {
        const int stored = co_await m_storage.getCatalogAutoRefreshMinutes();
        if (!ticket.live()) {
            co_return;
        }
        const int local = normalizeCatalogAutoRefreshSelection(stored);
        // Writes a corrected selection back to the device. A stored 0 is left alone.
        if (stored > 0 && stored != local) {
            co_await m_storage.setCatalogAutoRefreshMinutes(local);
            if (!ticket.live()) {
                co_return;
            }
        }
        // Published before the cloud is asked, because syncCatalogAutoRefreshFromServer compares
        // the cloud's value with the state as well as with local.
        change([local](PlaylistsState& s) { s.catalogAutoRefreshMinutes = local; });
        co_await syncCatalogAutoRefreshFromServer(local);
        if (!ticket.live()) {
            co_return;
        }

        QList<Playlist> playlists = co_await m_repository.list();
        if (!ticket.live()) {
            co_return;
        }
        // The list has been read, so a caller arriving from now on starts a fresh load instead of
        // joining one whose answer may already be outdated.
        stopJoining(loadId);
        fetched = playlists;
        if (!playlists.isEmpty() && std::ranges::none_of(playlists, &Playlist::isActive)) {
            std::exception_ptr activationFailure;
            try {
                co_await activateAsync(playlists.first().id);
            } catch (...) {
                // co_await is not allowed inside a catch handler, so the exception is carried out
                // for the code below, which still has to wait for adoptList.
                activationFailure = std::current_exception();
            }
            // On success activateAsync has already published a newer list and adopted it;
            // publishing the local copy would bring back the list without an active entry.
            if (!activationFailure || !ticket.live()) {
                co_return;
            }
            const QString reason = playlistFailureText(activationFailure);
            // Replaces the plain error that activateAsync recorded and still shows the list, so
            // the viewer can pick a playlist.
            change([&playlists, &reason](PlaylistsState& s) {
                s.initialised = true;
                s.loading = false;
                s.mutating = false;
                s.playlists = playlists;
                s.errorMessage = QStringLiteral("No playlist was active on the server; auto-activation failed. "
                                                "Pick one from the list or add a new source. (")
                    + reason + QStringLiteral(")");
            });
            co_await adoptList(playlists);
            co_return;
        }
        // Leaves mutating as it is, because saveAndReload and deletePlaylistAsync load while their
        // own mutation is still in progress.
        change([&playlists](PlaylistsState& s) {
            s.initialised = true;
            s.loading = false;
            s.playlists = playlists;
            s.errorMessage.reset();
        });
        // Comes after publishing, since re-arming the timer reads the active playlist from the
        // state.
        co_await adoptList(playlists);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure || !ticket.live()) {
        co_return;
    }
    stopJoining(loadId);
    const QString reason = playlistFailureText(failure);
    qCDebug(lcPlaylists) << "Loading the playlists failed:" << reason;
    // Without a fetched list the previous playlists stay in the state next to the error.
    change([&fetched, &reason](PlaylistsState& s) {
        s.initialised = true;
        s.loading = false;
        if (fetched) {
            s.playlists = *fetched;
        }
        s.errorMessage = reason;
    });
}

// Brings what depends on the list in line with it: old probe results, the stored active id and the
// timer. The list is taken by value, so it stays valid across the waits.
QCoro::Task<> PlaylistsCubit::adoptList(QList<Playlist> playlists)
{
    const auto ticket = m_guard.ticket();
    pruneCatalogProbes(playlists);
    co_await cacheActiveId(playlists);
    if (ticket.live()) {
        co_await rescheduleCatalogTimer();
    }
}

void PlaylistsCubit::pruneCatalogProbes(const QList<Playlist>& playlists)
{
    if (state().catalogProbes.isEmpty()) {
        return;
    }
    QSet<QString> ids;
    for (const auto& playlist : playlists) {
        ids.insert(playlist.id);
    }
    PlaylistsState::ProbeResults kept;
    for (auto it = state().catalogProbes.cbegin(); it != state().catalogProbes.cend(); ++it) {
        if (ids.contains(it.key())) {
            kept.insert(it.key(), it.value());
        }
    }
    // kept holds a subset of the current results, so equal sizes mean nothing was dropped and no
    // publication is needed. Publishing waits until the loop is over because it replaces the state
    // being iterated.
    if (kept.size() != state().catalogProbes.size()) {
        change([&kept](PlaylistsState& s) { s.catalogProbes = kept; });
    }
}

QCoro::Task<> PlaylistsCubit::cacheActiveId(QList<Playlist> playlists)
{
    const auto active = std::ranges::find_if(playlists, &Playlist::isActive);
    if (active != playlists.end()) {
        co_await m_storage.saveActivePlaylistId(active->id);
    } else {
        // With no active playlist the stored id is removed, so an old one does not linger on the
        // device.
        co_await m_storage.deleteActivePlaylistId();
    }
}

void PlaylistsCubit::afterPlaylistMutationKickCloudSync()
{
    // Looks at the playlist that is active after the mutation, which need not be the one just
    // saved. Sources of other types are not imported here.
    const auto active = state().active();
    if (active && active->sourceType == PlaylistSourceType::Xtream) {
        // Runs in the background; it never fails and records nothing.
        refreshCloudCatalogAsync(active->id, false, true);
    }
}

void PlaylistsCubit::failAfter(PlaylistsCubit* self, const AwaitGuard::Ticket& ticket, std::exception_ptr failure)
{
    // The object is touched only through a live ticket, since it may be gone by now. The caller
    // receives the exception in either case.
    if (ticket.live()) {
        self->recordFailure(failure);
    }
    std::rethrow_exception(failure);
}

void PlaylistsCubit::recordFailure(std::exception_ptr failure)
{
    const QString reason = playlistFailureText(failure);
    change([&reason](PlaylistsState& s) {
        s.mutating = false;
        s.errorMessage = reason;
    });
}

// Activates a playlist and then reads the whole list again, so the active flags come from the
// server and are not guessed locally. A failure in either step is recorded and rethrown.
// fetchAndPublish also uses this when no playlist is active.
QCoro::Task<> PlaylistsCubit::activateAsync(QString id)
{
    const auto ticket = m_guard.ticket();
    startMutation();
    std::exception_ptr failure;
    try {
        co_await m_repository.activate(id);
        if (!ticket.live()) {
            co_return;
        }
        QList<Playlist> playlists = co_await m_repository.list();
        if (!ticket.live()) {
            co_return;
        }
        change([&playlists](PlaylistsState& s) {
            s.initialised = true;
            s.loading = false;
            s.mutating = false;
            s.playlists = playlists;
            s.errorMessage.reset();
        });
        co_await adoptList(playlists);
        if (!ticket.live()) {
            co_return;
        }
        afterPlaylistMutationKickCloudSync();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        failAfter(this, ticket, failure);
    }
}

QCoro::Task<Playlist> PlaylistsCubit::create(CreatePlaylistRequest request)
{
    // The request is captured by value and moves with the function into saveAndReload, whose
    // coroutine frame keeps it alive while the repository call waits.
    return saveAndReload([this, request = std::move(request)]() { return m_repository.create(request); });
}

QCoro::Task<Playlist> PlaylistsCubit::update(QString id, UpdatePlaylistRequest request)
{
    return saveAndReload(
        [this, id = std::move(id), request = std::move(request)]() { return m_repository.update(id, request); });
}

// Shared path of create and update: send, reload, start a catalogue import, then clear mutating.
// If the ticket is no longer live after sending, the saved playlist is still returned but the
// state is left alone.
QCoro::Task<Playlist> PlaylistsCubit::saveAndReload(std::function<QCoro::Task<Playlist>()> send)
{
    const auto ticket = m_guard.ticket();
    startMutation();
    std::exception_ptr failure;
    try {
        Playlist saved = co_await send();
        // The silent load activates the first playlist when none is active yet.
        if (ticket.live()) {
            // A failed reload is recorded by the load itself and does not come back as an
            // exception, so a save that went through is not reported to the caller as failed.
            co_await startLoad(true);
        }
        if (ticket.live()) {
            afterPlaylistMutationKickCloudSync();
            change([](PlaylistsState& s) { s.mutating = false; });
        }
        co_return saved;
    } catch (...) {
        failure = std::current_exception();
    }
    failAfter(this, ticket, failure);
}

QCoro::Task<> PlaylistsCubit::deletePlaylistAsync(QString id)
{
    const auto ticket = m_guard.ticket();
    startMutation();
    std::exception_ptr failure;
    try {
        co_await m_repository.deletePlaylist(std::move(id));
        if (ticket.live()) {
            // If the new list has no active entry, this load activates its first playlist.
            co_await startLoad(true);
        }
        if (ticket.live()) {
            change([](PlaylistsState& s) { s.mutating = false; });
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        failAfter(this, ticket, failure);
    }
}

QCoro::Task<PlaylistConnectionTestResult> PlaylistsCubit::testConnection(TestPlaylistConnectionRequest request)
{
    // The result or the exception goes straight to the caller; the shared state, including its
    // error text, is not involved.
    co_return co_await m_repository.testConnection(std::move(request));
}

QCoro::Task<PlaylistConnectionTestResult> PlaylistsCubit::testSavedConnection(QString id)
{
    co_return co_await m_repository.testSavedConnection(std::move(id));
}

// Stores the probe result under the playlist's id and returns it. A failure is always rethrown,
// but only a probe that is not silent shows it in the state.
QCoro::Task<PlaylistCatalogProbeResult> PlaylistsCubit::probeCatalogAsync(QString id, bool silent)
{
    const auto ticket = m_guard.ticket();
    if (!silent) {
        markForegroundCatalogWork(id);
    }
    std::exception_ptr failure;
    try {
        PlaylistCatalogProbeResult result = co_await m_repository.probeCatalog(id);
        if (ticket.live()) {
            change([&](PlaylistsState& s) {
                // The state is copied for each edit; the shared pointer lets those copies share
                // one result.
                s.catalogProbes.insert(id, std::make_shared<const PlaylistCatalogProbeResult>(result));
                // A silent probe ends only its own playlist's foreground mark.
                if (!silent || s.catalogProbeLoadingId == id) {
                    s.catalogProbeLoadingId.reset();
                }
            });
        }
        co_return result;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!silent && ticket.live()) {
        const QString reason = playlistFailureText(failure);
        change([&reason](PlaylistsState& s) {
            s.catalogProbeLoadingId.reset();
            s.errorMessage = reason;
        });
    }
    std::rethrow_exception(failure);
}

// Returns nullopt for a failure and for an import that is already running, and does not pass on
// repository errors. A caller that needs the reason must run it non-silently and read
// errorMessage.
QCoro::Task<std::optional<PlaylistCatalogRefreshResult>> PlaylistsCubit::refreshCloudCatalogAsync(
    QString id, bool force, bool silent)
{
    const auto ticket = m_guard.ticket();
    if (!silent) {
        markForegroundCatalogWork(id);
    }
    std::optional<QString> errorText;
    try {
        PlaylistCatalogRefreshResult result = co_await m_repository.refreshCatalog(id, force);
        if (!silent && ticket.live()) {
            change([](PlaylistsState& s) { s.catalogProbeLoadingId.reset(); });
        }
        co_return result;
    } catch (const PlaylistsException& error) {
        // The cloud is already importing this source: nothing to report.
        if (error.errorCode() != catalogSyncInProgress) {
            errorText = error.message();
        }
    } catch (...) {
        errorText = playlistFailureText(std::current_exception());
    }
    // With an import already running there is no error text, but the loading mark still has to go.
    if (!silent && ticket.live()) {
        change([&errorText](PlaylistsState& s) {
            s.catalogProbeLoadingId.reset();
            if (errorText) {
                s.errorMessage = errorText;
            }
        });
    }
    co_return std::nullopt;
}

QCoro::Task<> PlaylistsCubit::setCatalogAutoRefreshMinutesAsync(int minutes)
{
    const auto ticket = m_guard.ticket();
    // Negative input is raised to 0 before it is normalised, so -5 is handled like 0.
    const int value = normalizeCatalogAutoRefreshSelection(std::max(minutes, 0));
    // A failure to store on the device reaches the caller, unlike a cloud failure below.
    co_await storeAndPublishInterval(value);
    if (!ticket.live()) {
        co_return;
    }
    try {
        co_await m_cloudSetting.updateCatalogAutoRefreshMinutes(value);
    } catch (...) {
        // The device's value stays in force; the next load offers it to the cloud again.
        qCDebug(lcPlaylists) << "Could not store the auto-refresh interval in the cloud";
    }
}

QCoro::Task<> PlaylistsCubit::storeAndPublishInterval(int minutes)
{
    const auto ticket = m_guard.ticket();
    // Stored before it is published, so a failed write leaves the state on the old interval.
    co_await m_storage.setCatalogAutoRefreshMinutes(minutes);
    if (!ticket.live()) {
        co_return;
    }
    change([minutes](PlaylistsState& s) { s.catalogAutoRefreshMinutes = minutes; });
    co_await rescheduleCatalogTimer();
}

// Lets the cloud's interval win when there is one; otherwise a local value above 0 is offered to
// the cloud. Errors are logged and swallowed, so they do not stop the load that called this.
QCoro::Task<> PlaylistsCubit::syncCatalogAutoRefreshFromServer(int localMinutes)
{
    const auto ticket = m_guard.ticket();
    try {
        const std::optional<int> cloud = co_await m_cloudSetting.fetchCatalogAutoRefreshMinutes();
        if (!ticket.live()) {
            co_return;
        }
        if (!cloud) {
            if (localMinutes > 0) {
                co_await m_cloudSetting.updateCatalogAutoRefreshMinutes(localMinutes);
            }
            co_return;
        }
        const int minutes = normalizeCatalogAutoRefreshSelection(*cloud);
        // The state is compared too, because the viewer may have picked another interval while the
        // cloud was answering.
        if (minutes == state().catalogAutoRefreshMinutes && minutes == localMinutes) {
            co_return;
        }
        co_await storeAndPublishInterval(minutes);
    } catch (...) {
        // The local value stays in force.
        qCDebug(lcPlaylists) << "Could not align the auto-refresh interval with the cloud";
    }
}

QCoro::Task<> PlaylistsCubit::evaluateCatalogAutoRefreshDueAsync()
{
    try {
        co_await rescheduleCatalogTimer();
    } catch (...) {
        qCDebug(lcPlaylists) << "Could not re-arm the catalogue auto-refresh:"
                             << playlistFailureText(std::current_exception());
    }
}

QCoro::Task<> PlaylistsCubit::noteCatalogAutoRefreshCompleted()
{
    const auto ticket = m_guard.ticket();
    // The completion time is stored first, because re-arming reads it back to work out the next
    // run.
    co_await m_storage.setLastCatalogAutoRefreshAt(m_clock.now());
    if (ticket.live()) {
        co_await rescheduleCatalogTimer();
    }
}

QCoro::Task<> PlaylistsCubit::rescheduleCatalogTimer(std::optional<std::chrono::milliseconds> retryAfter)
{
    // Stopped before anything else, so the early returns below leave no run pending when the
    // refresh is off or no playlist is active.
    m_timer->stop();
    // Re-arms interleave at the keychain read below; the newest one decides, so
    // there is never more than one pending timer.
    const auto rearm = m_rearmGuard.supersede();
    const auto ticket = m_guard.ticket();
    if (state().catalogAutoRefreshMinutes <= 0 || !state().active()) {
        co_return;
    }
    // A retry uses its fixed delay and skips the stored time, which a failed run does not update.
    if (retryAfter) {
        arm(*retryAfter);
        co_return;
    }
    const auto timeLeft = co_await timeUntilCatalogAutoRefreshDue();
    // Two conditions end an outdated call: ticket covers reset and close, rearm covers a newer
    // call of this method.
    if (!ticket.live() || !rearm.live() || !timeLeft) {
        co_return;
    }
    if (*timeLeft > std::chrono::milliseconds(0)) {
        arm(*timeLeft);
    } else {
        // Already due, so it runs now. The task is not awaited: QCoro tasks start at once and
        // continue on their own, so this method does not wait for the refresh.
        runScheduledCatalogRefresh();
    }
}

QCoro::Task<std::optional<std::chrono::milliseconds>> PlaylistsCubit::timeUntilCatalogAutoRefreshDue()
{
    const auto ticket = m_guard.ticket();
    if (state().catalogAutoRefreshMinutes <= 0 || !state().active()) {
        co_return std::nullopt;
    }
    const std::optional<QDateTime> lastRun = co_await m_storage.getLastCatalogAutoRefreshAt();
    if (!ticket.live()) {
        co_return std::nullopt;
    }
    // Reads the interval and the active playlist again, since both may have changed during the
    // storage read.
    co_return catalogAutoRefreshTimeLeft(
        state().catalogAutoRefreshMinutes, state().active().has_value(), lastRun, m_clock.now());
}

void PlaylistsCubit::arm(std::chrono::milliseconds delay)
{
    m_timer->start(OneShotTimer::clampToRange(delay), [this] { runScheduledCatalogRefresh(); });
}

// One timed run: refresh the active source, tell the app to reload on success, then arm the next
// run.
QCoro::Task<> PlaylistsCubit::runScheduledCatalogRefresh()
{
    const auto active = state().active();
    // Only one run at a time: a call during a run returns without arming the timer, because the
    // running one does that when it ends.
    if (!active || m_scheduledRunInProgress) {
        co_return;
    }
    const auto ticket = m_guard.ticket();
    m_scheduledRunInProgress = true;
    bool success = false;
    try {
        // Xtream sources are imported by the cloud, and success means a result came back. Other
        // sources are probed, and the probe's own ok flag decides.
        if (active->sourceType == PlaylistSourceType::Xtream) {
            const auto imported = co_await refreshCloudCatalogAsync(active->id, false, true);
            success = imported.has_value();
        } else {
            const auto probe = co_await probeCatalogAsync(active->id, true);
            success = probe.ok;
        }
        if (success && ticket.live()) {
            broadcastCatalogReload();
        }
    } catch (...) {
        success = false;
    }
    // An outdated run must leave m_scheduledRunInProgress alone: reset has already cleared it, and
    // a newer run may have set it again.
    if (!ticket.live()) {
        co_return;
    }
    m_scheduledRunInProgress = false;
    try {
        if (success) {
            co_await noteCatalogAutoRefreshCompleted();
        } else {
            qCDebug(lcPlaylists) << "Scheduled catalogue refresh did not succeed; trying again in"
                                 << catalogAutoRefreshRetryDelay.count() << "s";
            // The last completion time stays unchanged, and the short retry delay takes the place
            // of the regular interval.
            co_await rescheduleCatalogTimer(catalogAutoRefreshRetryDelay);
        }
    } catch (...) {
        qCDebug(lcPlaylists) << "Could not re-arm the catalogue auto-refresh:"
                             << playlistFailureText(std::current_exception());
    }
}

void PlaylistsCubit::broadcastCatalogReload()
{
    // The callback may be empty, and calling an empty std::function would throw.
    if (m_applyCatalogContentRefresh) {
        m_applyCatalogContentRefresh();
    }
}

void PlaylistsCubit::reset()
{
    // Outdates the tickets first, so coroutines still waiting stop before they publish into the
    // fresh state.
    m_guard.supersede();
    m_rearmGuard.supersede();
    m_timer->stop();
    // Cleared by hand, because an outdated run returns before its own clearing line and would
    // block later runs.
    m_scheduledRunInProgress = false;
    // Callers that already joined keep their copy of the future. m_lastLoadId is not reset, so an
    // old load cannot match a new one's id.
    m_pendingLoad.reset();
    if (!m_publisher.isClosed()) {
        m_publisher.publish(PlaylistsState{});
    }
}

void PlaylistsCubit::close()
{
    // The guards close before the publisher, so coroutines that resume later find no live ticket
    // and do not publish.
    m_guard.close();
    m_rearmGuard.close();
    m_timer->stop();
    m_publisher.close();
}

void PlaylistsCubit::load(bool silent)
{
    runDetached(lcPlaylists, "loading the playlists", [this, silent] { return loadAsync(silent); });
}

void PlaylistsCubit::activate(const QString& id)
{
    // The id is copied into the lambda because the caller's reference may be gone while the task
    // is still running.
    runDetached(lcPlaylists, "activating a playlist", [this, id] { return activateAsync(id); });
}

void PlaylistsCubit::deletePlaylist(const QString& id)
{
    runDetached(lcPlaylists, "deleting a playlist", [this, id] { return deletePlaylistAsync(id); });
}

void PlaylistsCubit::probeCatalog(const QString& id, bool silent)
{
    runDetached(lcPlaylists, "probing a catalogue", [this, id, silent] { return probeCatalogAsync(id, silent); });
}

void PlaylistsCubit::refreshCloudCatalog(const QString& id, bool force, bool silent)
{
    runDetached(lcPlaylists, "refreshing a catalogue",
        [this, id, force, silent] { return refreshCloudCatalogAsync(id, force, silent); });
}

void PlaylistsCubit::setCatalogAutoRefreshMinutes(int minutes)
{
    runDetached(lcPlaylists, "storing the auto-refresh interval",
        [this, minutes] { return setCatalogAutoRefreshMinutesAsync(minutes); });
}

void PlaylistsCubit::evaluateCatalogAutoRefreshDue()
{
    runDetached(
        lcPlaylists, "re-evaluating the catalogue schedule", [this] { return evaluateCatalogAutoRefreshDueAsync(); });
}
