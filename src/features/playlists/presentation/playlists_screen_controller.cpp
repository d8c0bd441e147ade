/*
 * Drives the playlists page: it turns the cubit's state into tiles and runs the page's and the
 * rows' actions against the services. Each state change rebuilds the tiles, and the view case,
 * error text and active flag are read from the state on demand. Actions arrive as ids, are looked
 * up in two tables and mostly end in detached coroutines. Such a coroutine copies what it needs
 * first and asks a ticket from m_guard after waiting, before it touches the page again.
 */
#include "features/playlists/presentation/playlists_screen_controller.h"

#include "core/l10n/app_localizations.h"
#include "core/l10n/view_language.h"
#include "core/router/page_navigator.h"
#include "core/router/routes.h"
#include "core/storage/secure_storage_service.h"
#include "core/utils/detached_task.h"
#include "features/playlists/playlists_logging.h"
#include "features/playlists/presentation/cubits/playlists_cubit.h"
#include "features/playlists/presentation/playlist_failure_text.h"
#include "features/playlists/presentation/playlist_texts.h"

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// Ties an action's id to the method it runs, so that a new page action needs an entry in the table
// and no change in trigger().
struct PageActionEntry {
    PageAction action;
    void (PlaylistsScreenController::*run)();
};

const PageActionEntry pageActions[] = {
    {{u"addPlaylist"_s, u"addPlaylist"_s, u"add"_s, ActionPlacement::Primary}, &PlaylistsScreenController::addPlaylist},
    {{u"refreshList"_s, u"refreshList"_s, u"refresh"_s, ActionPlacement::Bar}, &PlaylistsScreenController::refreshList},
    {{u"reloadActiveCatalog"_s, u"reloadCatalogueInfoActive"_s, u"cloud_sync"_s},
        &PlaylistsScreenController::reloadActiveCatalog},
    {{u"autoRefresh"_s, u"playlistAutoReloadEllipsis"_s, u"schedule"_s},
        &PlaylistsScreenController::autoRefreshRequested},
};

// As above for row actions, whose method receives the playlist id. The two tests look at the tile,
// so they are answered anew on each rebuild.
struct RowActionEntry {
    PageAction action;
    void (PlaylistsScreenController::*run)(const QString& playlistId);
    // Whether the row offers it; always when not given.
    bool (*offered)(const PlaylistTile&) = nullptr;
    // Whether its work runs for the row.
    bool (*busy)(const PlaylistTile&) = nullptr;
};

// The active row does not offer switchTo. A row whose catalogue work runs still offers
// reloadCatalog, marked busy.
const RowActionEntry rowActions[] = {
    {{u"switchTo"_s, u"switchToThis"_s, u"swap_horiz"_s}, &PlaylistsScreenController::activate,
        [](const PlaylistTile& tile) { return !tile.playlist.isActive; }},
    {{u"test"_s, u"testConnection"_s, u"wifi_tethering"_s}, &PlaylistsScreenController::testConnection},
    {{u"reloadCatalog"_s, u"reloadCatalogueInfo"_s, u"cloud_sync"_s}, &PlaylistsScreenController::reloadCatalog,
        nullptr, [](const PlaylistTile& tile) { return tile.catalogBusy; }},
    {{u"edit"_s, u"edit"_s, u"edit"_s}, &PlaylistsScreenController::edit},
    {{u"delete"_s, u"delete"_s, u"delete"_s, ActionPlacement::Menu, true, false, true},
        &PlaylistsScreenController::deletePlaylist},
};

QList<PageAction> rowActionsOf(const PlaylistTile& tile)
{
    QList<PageAction> actions;
    for (const RowActionEntry& entry : rowActions) {
        if (entry.offered && !entry.offered(tile)) {
            continue;
        }
        PageAction action = entry.action;
        // An entry without a busy test gives false here.
        action.busy = entry.busy && entry.busy(tile);
        actions.append(action);
    }
    return actions;
}

} // namespace

PlaylistsScreenController::PlaylistsScreenController(QObject* parent)
    : PlaylistsScreenController(PlaylistPageServices::offered(), parent)
{ }

PlaylistsScreenController::PlaylistsScreenController(PlaylistPageServices services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_tiles(new PlaylistTilesModel(rowActionsOf, this))
    , m_actions(new ActionListModel(this))
{
    QList<PageAction> actions;
    for (const PageActionEntry& entry : pageActions) {
        actions.append(entry.action);
    }
    // The page's actions are set once; unlike the rows' actions they do not follow the state.
    m_actions->setRows(actions);
    connect(m_actions, &ActionListModel::triggered, this, &PlaylistsScreenController::trigger);
    connect(m_tiles, &PlaylistTilesModel::rowActionTriggered, this, &PlaylistsScreenController::triggerRow);
    m_catalogWorkTick.setInterval(1s);
    connect(&m_catalogWorkTick, &QTimer::timeout, this, &PlaylistsScreenController::catalogWorkChanged);
    if (m_services.playlists) {
        connect(m_services.playlists, &PlaylistsCubit::stateChanged, this, &PlaylistsScreenController::rebuild);
    }
    // Fills the rows from the state the cubit already has, since stateChanged reports later
    // changes alone.
    rebuild();
}

PlaylistsScreenController::~PlaylistsScreenController() = default;

void PlaylistsScreenController::componentComplete()
{
    followViewLanguage(this, [this] { rebuild(); });
    // Now formatted in the view's language.
    rebuild();
}

// Makes every tile afresh. Without a cubit the list is empty, and viewChanged is emitted all the
// same.
void PlaylistsScreenController::rebuild()
{
    QList<PlaylistTile> tiles;
    if (m_services.playlists) {
        const PlaylistsState& state = m_services.playlists->state();
        const AppLocalizations l10n = AppLocalizations::of(this);
        for (const Playlist& playlist : state.playlists) {
            // The local keeps the result alive while PlaylistTile::of reads it through a raw
            // pointer, which is null for a playlist never probed.
            const auto probe = state.catalogProbes.value(playlist.id);
            tiles.append(PlaylistTile::of(playlist, probe.get(), state.catalogProbeLoadingId == playlist.id, l10n));
        }
    }
    m_tiles->setTiles(std::move(tiles));
    emit viewChanged();
}

// Playlists already loaded win over loading and error: with three rows and a failed refresh the
// page stays at Content. Loading in turn wins over an earlier error.
ViewCase PlaylistsScreenController::view() const
{
    if (!m_services.playlists) {
        return ViewCase::Empty;
    }
    const PlaylistsState& state = m_services.playlists->state();
    if (!state.isEmpty()) {
        return ViewCase::Content;
    }
    if (state.loading) {
        return ViewCase::Loading;
    }
    return state.errorMessage ? ViewCase::Error : ViewCase::Empty;
}

QString PlaylistsScreenController::errorText() const
{
    if (!m_services.playlists || !m_services.playlists->state().errorMessage) {
        return {};
    }
    return AppLocalizations::of(this).resolvePlaylistError(*m_services.playlists->state().errorMessage);
}

bool PlaylistsScreenController::hasActive() const
{
    return m_services.playlists && m_services.playlists->state().active().has_value();
}

int PlaylistsScreenController::catalogWorkSeconds() const
{
    // Whole seconds, rounded down: 2999 ms gives 2.
    return catalogWorkRunning() ? static_cast<int>(m_catalogWorkClock.elapsed() / 1000) : 0;
}

// Returns a copy, which stays good when a rebuild replaces the tiles.
std::optional<Playlist> PlaylistsScreenController::playlist(const QString& id) const
{
    if (const PlaylistTile* tile = m_tiles->find(id)) {
        return tile->playlist;
    }
    return std::nullopt;
}

void PlaylistsScreenController::showFailure(std::exception_ptr failure) const
{
    m_services.notify(AppLocalizations::of(this).resolvePlaylistError(playlistFailureText(failure)));
}

void PlaylistsScreenController::trigger(const QString& id)
{
    // An id missing from the table is ignored.
    const auto found = std::ranges::find(pageActions, id, [](const PageActionEntry& entry) { return entry.action.id; });
    if (found != std::end(pageActions)) {
        (this->*found->run)();
    }
}

void PlaylistsScreenController::triggerRow(const QString& playlistId, const QString& actionId)
{
    const auto found
        = std::ranges::find(rowActions, actionId, [](const RowActionEntry& entry) { return entry.action.id; });
    if (found != std::end(rowActions)) {
        (this->*found->run)(playlistId);
    }
}

void PlaylistsScreenController::refreshList()
{
    if (PlaylistsCubit* cubit = m_services.playlists) {
        // Captures the cubit and not `this`, so the load does not depend on the page still being
        // there.
        runDetached(lcPlaylists, "reloading the playlists", [cubit] { return cubit->loadAsync(true); });
    }
}

void PlaylistsScreenController::retry()
{
    if (PlaylistsCubit* cubit = m_services.playlists) {
        runDetached(lcPlaylists, "loading the playlists", [cubit] { return cubit->loadAsync(false); });
    }
}

void PlaylistsScreenController::addPlaylist()
{
    runDetached(lcPlaylists, "adding a playlist", [this] { return runAdd(); });
}

QCoro::Task<> PlaylistsScreenController::runAdd()
{
    // Ticket and pointers are taken before the first wait, because members must not be read
    // afterwards until the ticket proves live.
    const auto ticket = m_guard.ticket();
    PageNavigator* const navigator = m_services.navigator;
    PlaylistsCubit* const cubit = m_services.playlists;
    if (!navigator || !cubit) {
        co_return;
    }
    // The pushed page's result is not looked at: the list is loaded again however that page was
    // left.
    co_await navigator->pushForResult(Routes::playlistNew());
    if (ticket.live()) {
        co_await cubit->loadAsync(true);
    }
}

// Opening the active row edits it, and opening another one makes it active. An unknown id goes to
// activate(), which ignores it.
void PlaylistsScreenController::openRow(const QString& id)
{
    if (const auto row = playlist(id); row && row->isActive) {
        edit(id);
    } else {
        activate(id);
    }
}

void PlaylistsScreenController::startRowAction(
    const QString& id, const char* what, QCoro::Task<> (PlaylistsScreenController::*action)(Playlist))
{
    // Rows exist only while the holder does.
    if (auto row = playlist(id)) {
        // The row is captured by value, as the tiles may be rebuilt while the action runs. Since
        // tiles are made from the cubit's state alone, a row found here also means the cubit is
        // set, and the run methods use it without a test.
        runDetached(lcPlaylists, what, [this, action, row = *row] { return (this->*action)(row); });
    }
}

void PlaylistsScreenController::activate(const QString& id)
{
    // Skips the row that is already active, which would otherwise cause a needless activation and
    // reload.
    if (const auto row = playlist(id); row && !row->isActive) {
        startRowAction(id, "activating a playlist", &PlaylistsScreenController::runActivate);
    }
}

// Runs the work and shows its failure. False means either that the work failed or that the page is
// gone, so a caller must not touch `this` after false unless it holds a ticket of its own and asks
// it.
QCoro::Task<bool> PlaylistsScreenController::succeeded(const Work& work)
{
    const auto ticket = m_guard.ticket();
    std::exception_ptr failure;
    try {
        co_await work();
    } catch (...) {
        // Kept for later, because the ticket has to be asked before showFailure uses the page.
        failure = std::current_exception();
    }
    if (!ticket.live()) {
        co_return false;
    }
    if (failure) {
        showFailure(failure);
        co_return false;
    }
    co_return true;
}

QCoro::Task<> PlaylistsScreenController::runActivate(Playlist playlist)
{
    // This copy lives in the coroutine and stays usable after the page has gone.
    const PlaylistPageServices services = m_services;
    const Work activation = [&]() { return services.playlists->activateAsync(playlist.id); };
    if (!co_await succeeded(activation)) {
        co_return;
    }
    // The notice comes before the reload, which may move the viewer away and end the page. Nothing
    // is read after that wait.
    services.notify(AppLocalizations::of(this).switchedToPlaylist(playlist.name));
    co_await services.reloadAppContent(this);
}

void PlaylistsScreenController::edit(const QString& id)
{
    if (m_services.navigator) {
        m_services.navigator->push(Routes::playlistEdit(id));
    }
}

void PlaylistsScreenController::deletePlaylist(const QString& id)
{
    startRowAction(id, "deleting a playlist", &PlaylistsScreenController::runDelete);
}

QCoro::Task<> PlaylistsScreenController::runDelete(Playlist playlist)
{
    const auto ticket = m_guard.ticket();
    const PlaylistPageServices services = m_services;
    const AppLocalizations l10n = AppLocalizations::of(this);
    ConfirmRequest prompt;
    prompt.title = l10n.deletePlaylistTitle(playlist.name);
    prompt.message = l10n.deletePlaylistBody();
    prompt.confirmLabel = l10n.delete_();
    prompt.cancelLabel = l10n.cancel();
    prompt.destructive = true;
    const std::optional<bool> answer = co_await services.confirm(std::move(prompt));
    // A refusal (false) and no answer (nullopt) both differ from true, so just an explicit yes
    // deletes.
    if (!ticket.live() || answer != true) {
        co_return;
    }
    const Work deletion = [&]() { return services.playlists->deletePlaylistAsync(playlist.id); };
    // Success gets no notice of its own, and a failure has already been shown by succeeded().
    co_await succeeded(deletion);
}

void PlaylistsScreenController::testConnection(const QString& id)
{
    startRowAction(id, "testing a playlist", &PlaylistsScreenController::runTest);
}

QCoro::Task<> PlaylistsScreenController::runTest(Playlist playlist)
{
    const PlaylistPageServices services = m_services;
    // Filled by the work below. When succeeded() returns true the work ran to its end, so the
    // result is set.
    std::optional<PlaylistConnectionTestResult> result;
    const Work test
        = [&]() -> QCoro::Task<> { result = co_await services.playlists->testSavedConnection(playlist.id); };
    if (!co_await succeeded(test)) {
        co_return;
    }
    services.notify(connectionTestNotice(*result, AppLocalizations::of(this)),
        result->ok ? NoticeTone::Success : NoticeTone::Failure);
}

void PlaylistsScreenController::reloadActiveCatalog()
{
    // No cubit and no active playlist are treated alike: the viewer is told there is nothing to
    // reload.
    const auto active = m_services.playlists ? m_services.playlists->state().active() : std::nullopt;
    if (!active) {
        m_services.notify(AppLocalizations::of(this).noActivePlaylistToProbe());
        return;
    }
    reloadCatalog(active->id);
}

void PlaylistsScreenController::reloadCatalog(const QString& id)
{
    startRowAction(id, "reloading a playlist's catalogue", &PlaylistsScreenController::runReload);
}

void PlaylistsScreenController::beginCatalogWork()
{
    // Counts overlapping reloads, and the first one starts the clock. If a second begins at 5 s,
    // the time shown goes on from 5 and does not restart.
    if (m_catalogWorkCount++ == 0) {
        m_catalogWorkClock.start();
        m_catalogWorkTick.start();
    }
    emit catalogWorkChanged();
}

void PlaylistsScreenController::endCatalogWork()
{
    // With two reloads running, the first to finish takes the count from 2 to 1 and the tick goes
    // on; it stops at 0.
    if (--m_catalogWorkCount == 0) {
        m_catalogWorkTick.stop();
    }
    emit catalogWorkChanged();
}

// Works in steps: an import for Xtream sources, then the probe, then the app-wide reload if the
// probe succeeded, then the notice. The page may go during any wait, so the ticket is asked after
// each one.
QCoro::Task<> PlaylistsScreenController::runReload(Playlist playlist)
{
    const auto ticket = m_guard.ticket();
    const PlaylistPageServices services = m_services;
    PlaylistsCubit* const cubit = services.playlists;
    beginCatalogWork();
    // The holder records a failed import in its state and marks the row meanwhile.
    if (playlist.sourceType == PlaylistSourceType::Xtream) {
        co_await cubit->refreshCloudCatalogAsync(playlist.id, true, false);
        if (!ticket.live()) {
            co_return;
        }
    }
    std::optional<PlaylistCatalogProbeResult> probe;
    const Work probing = [&]() -> QCoro::Task<> { probe = co_await cubit->probeCatalogAsync(playlist.id, false); };
    // False has two meanings here, and the ticket check below tells them apart: a page that is
    // gone returns at once, while a failed probe must still end the catalogue work.
    const bool probed = co_await succeeded(probing);
    if (!ticket.live()) {
        co_return;
    }
    // Stands before the test of `probed`, so that the running state also ends after a failure. The
    // reload that follows is not part of the time shown.
    endCatalogWork();
    if (!probed) {
        co_return;
    }

    if (probe->ok) {
        try {
            // Failing to record the reload is logged and does not stop it.
            co_await cubit->noteCatalogAutoRefreshCompleted();
        } catch (...) {
            qCDebug(lcPlaylists) << "Could not record the catalogue reload:"
                                 << playlistFailureText(std::current_exception());
        }
        if (!ticket.live()) {
            co_return;
        }
        // If the reload moved the viewer elsewhere this is false, and the notice below is left
        // out.
        const bool stillShown = co_await services.reloadAppContent(this);
        if (!stillShown || !ticket.live()) {
            co_return;
        }
    }

    bool reportSuccess = true;
    if (services.storage) {
        try {
            reportSuccess = co_await services.storage->getNotifPlaylistReload();
        } catch (...) {
            // An unreadable preference counts as its default: on.
        }
    }
    if (!ticket.live()) {
        co_return;
    }
    // The preference can silence successes alone. With it off, a failed probe is still reported
    // and a successful one is not.
    if (!probe->ok || reportSuccess) {
        const AppLocalizations l10n = AppLocalizations::of(this);
        services.notify(l10n.playlistProbeSnack(playlist.name, catalogProbeDetail(*probe, l10n)),
            probe->ok ? NoticeTone::Success : NoticeTone::Failure);
    }
}
