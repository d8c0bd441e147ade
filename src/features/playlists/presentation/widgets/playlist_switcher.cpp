/*
 * Derives the pill and the list case from the shared playlists holder on each read, and keeps only
 * the open flag itself. The holder's state signal is relayed so that bound views read them again.
 * A choice runs as a detached coroutine that activates first and closes on success, while the
 * shortcuts to other pages close first and then navigate. Without a holder the pill is hidden and
 * the list is empty.
 */
#include "features/playlists/presentation/widgets/playlist_switcher.h"

#include "core/l10n/app_localizations.h"
#include "core/router/page_navigator.h"
#include "core/router/routes.h"
#include "core/utils/detached_task.h"
#include "features/playlists/playlists_logging.h"
#include "features/playlists/presentation/cubits/playlists_cubit.h"
#include "features/playlists/presentation/playlist_failure_text.h"

PlaylistSwitcher::PlaylistSwitcher(QObject* parent)
    : PlaylistSwitcher(PlaylistPageServices::offered(), parent)
{ }

PlaylistSwitcher::PlaylistSwitcher(PlaylistPageServices services, QObject* parent)
    : QObject(parent)
    , m_services(services)
{
    if (m_services.playlists) {
        connect(m_services.playlists, &PlaylistsCubit::stateChanged, this, &PlaylistSwitcher::stateChanged);
    }
}

PlaylistSwitcher::~PlaylistSwitcher()
{
    // A choice may still be waiting on its activation; it asks its ticket whether the owner is
    // alive before touching this object again.
    m_guard.close();
}

bool PlaylistSwitcher::pillShown() const
{
    if (!m_services.playlists) {
        return false;
    }
    const PlaylistsState& state = m_services.playlists->state();
    // Playlists already held show the pill even before the first load has ended.
    return state.initialised || !state.isEmpty();
}

QString PlaylistSwitcher::pillText() const
{
    if (m_services.playlists) {
        if (const auto active = m_services.playlists->state().active()) {
            return active->name;
        }
    }
    return QStringLiteral("Add playlist");
}

PlaylistSwitcher::ListCase PlaylistSwitcher::listCase() const
{
    if (!m_services.playlists) {
        return ListCase::Empty;
    }
    const PlaylistsState& state = m_services.playlists->state();
    // Held playlists win over a running load, so a refresh keeps the list on screen instead of the
    // loading case.
    if (!state.isEmpty()) {
        return ListCase::List;
    }
    return state.loading ? ListCase::Loading : ListCase::Empty;
}

void PlaylistSwitcher::show()
{
    if (!m_open) {
        m_open = true;
        emit openChanged();
    }
}

void PlaylistSwitcher::close()
{
    if (m_open) {
        m_open = false;
        emit openChanged();
    }
}

void PlaylistSwitcher::choose(const QString& playlistId)
{
    runDetached(lcPlaylists, "switching the playlist", [this, playlistId] { return chooseAsync(playlistId); });
}

// The id is taken by value because a reference could dangle once the coroutine suspends.
QCoro::Task<> PlaylistSwitcher::chooseAsync(QString playlistId)
{
    const AwaitGuard::Ticket ticket = m_guard.ticket();
    PlaylistsCubit* const playlists = m_services.playlists;
    // Choosing the playlist that is already active skips the activation and just closes the
    // switcher.
    if (playlists && playlists->state().activeId() != playlistId) {
        std::exception_ptr failure;
        try {
            co_await playlists->activateAsync(playlistId);
        } catch (...) {
            failure = std::current_exception();
        }
        // The failure was carried out of the handler so that this one check covers both outcomes
        // before any member is read.
        if (!ticket.ownerAlive()) {
            co_return;
        }
        if (failure) {
            // A switcher closed during the wait raises no notice.
            if (m_open) {
                m_services.notify(
                    AppLocalizations::of(this).resolvePlaylistError(playlistFailureText(failure)), NoticeTone::Failure);
            }
            co_return;
        }
    }
    close();
}

void PlaylistSwitcher::refresh()
{
    if (m_services.playlists) {
        m_services.playlists->load(true);
    }
}

void PlaylistSwitcher::managePlaylists()
{
    closeAndGo(Routes::playlists());
}

void PlaylistSwitcher::addPlaylist()
{
    closeAndGo(Routes::playlistNew());
}

void PlaylistSwitcher::closeAndGo(const QString& location)
{
    close();
    if (m_services.navigator) {
        m_services.navigator->go(location);
    }
}
