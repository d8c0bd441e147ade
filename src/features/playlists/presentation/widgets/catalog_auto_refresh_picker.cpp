/*
 * Drives the auto-refresh dialog, with the choices model holding the pending pick until it is
 * saved. Opening copies the interval in force from the playlists holder into the model, and
 * selecting changes the model alone. Saving closes the dialog at once and leaves the write to a
 * detached coroutine, which raises the notice after the holder has finished.
 */
#include "features/playlists/presentation/widgets/catalog_auto_refresh_picker.h"

#include "core/l10n/app_localizations.h"
#include "core/l10n/view_language.h"
#include "core/utils/detached_task.h"
#include "features/playlists/playlists_logging.h"
#include "features/playlists/presentation/cubits/playlists_cubit.h"

CatalogAutoRefreshPicker::CatalogAutoRefreshPicker(QObject* parent)
    : CatalogAutoRefreshPicker(PlaylistPageServices::offered(), parent)
{ }

CatalogAutoRefreshPicker::CatalogAutoRefreshPicker(PlaylistPageServices services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_choices(new AutoRefreshChoicesModel(this))
{ }

CatalogAutoRefreshPicker::~CatalogAutoRefreshPicker() = default;

void CatalogAutoRefreshPicker::componentComplete()
{
    followViewLanguage(this, [this] { m_choices->retranslate(); });
}

void CatalogAutoRefreshPicker::setOpen(bool open)
{
    if (m_open != open) {
        m_open = open;
        emit openChanged();
    }
}

void CatalogAutoRefreshPicker::show()
{
    select(m_services.playlists ? m_services.playlists->state().catalogAutoRefreshMinutes : 0);
    setOpen(true);
}

void CatalogAutoRefreshPicker::select(int minutes)
{
    // The model may normalise the request, so the change is judged by the selection before and
    // after: asking for 60 while 720 is selected signals nothing.
    const int before = selection();
    m_choices->setSelection(minutes);
    if (selection() != before) {
        emit selectionChanged();
    }
}

void CatalogAutoRefreshPicker::cancel()
{
    setOpen(false);
}

void CatalogAutoRefreshPicker::save()
{
    // A repeated save finds the dialog closed and does nothing, so one opening starts one write at
    // most.
    if (!m_open) {
        return;
    }
    setOpen(false);
    // Copied now, so a selection made while the write runs does not alter what is saved or
    // announced.
    const int minutes = selection();
    runDetached(
        lcPlaylists, "saving the auto-refresh interval", [this, minutes] { return applyAutoRefreshPick(minutes); });
}

QCoro::Task<> CatalogAutoRefreshPicker::applyAutoRefreshPick(int minutes)
{
    // The ticket and the copy of the services are taken before the coroutine suspends. Afterwards
    // `this` is used only once the ticket reports that it is still live.
    const auto ticket = m_guard.ticket();
    const PlaylistPageServices services = m_services;
    if (!services.playlists) {
        co_return;
    }
    co_await services.playlists->setCatalogAutoRefreshMinutesAsync(minutes);
    if (!ticket.live()) {
        co_return;
    }
    const AppLocalizations l10n = AppLocalizations::of(this);
    services.notify(minutes != 0 ? l10n.playlistArSnackOn(l10n.autoRefreshLabelForMinutes(minutes))
                                 : l10n.playlistAutoReloadIsOff());
}
