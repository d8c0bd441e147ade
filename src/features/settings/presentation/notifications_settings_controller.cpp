/*
 * Loads four notification switches from storage and writes each one back when it is set. Loading
 * starts once QML has finished creating the component, gathers the values in locals and publishes
 * them together with a single signal. Every setter goes through one shared path that receives the
 * storage method and the matching member flag as pointers, so a flag changes only after its own
 * write succeeded. Tickets keep a resumed coroutine from touching a controller that is gone.
 */
#include "features/settings/presentation/notifications_settings_controller.h"

#include "core/state/service_offer.h"
#include "core/storage/secure_storage_service.h"
#include "core/utils/detached_task.h"
#include "features/settings/settings_logging.h"

// The storage pointer may be null, so both the load and the write path test it.
NotificationsSettingsController::NotificationsSettingsController(QObject* parent)
    : NotificationsSettingsController(ServiceOffer<SecureStorageService>::find(), parent)
{ }

NotificationsSettingsController::NotificationsSettingsController(SecureStorageService* storage, QObject* parent)
    : QObject(parent)
    , m_storage(storage)
{ }

void NotificationsSettingsController::componentComplete()
{
    runDetached(lcSettings, "reading the notification settings", [this] { return load(); });
}

QCoro::Task<> NotificationsSettingsController::load()
{
    // A plain ticket, here and in store(), lets a load and several writes run side by side without
    // cancelling one another.
    const auto ticket = m_guard.ticket();
    bool playback = true;
    bool sync = true;
    bool episodes = true;
    bool reload = true;
    if (m_storage) {
        try {
            playback = co_await m_storage->getNotifPlaybackAlerts();
            sync = co_await m_storage->getNotifSyncAlerts();
            episodes = co_await m_storage->getNotifNewEpisodes();
            reload = co_await m_storage->getNotifPlaylistReload();
        } catch (const std::exception& error) {
            qCWarning(lcSettings) << "notification settings unreadable, showing the defaults:" << error.what();
            // Values read before the failure are discarded too: if playback came back false and
            // the sync read then threw, all four show as on instead of a mixture.
            playback = sync = episodes = reload = true;
        }
    }
    // Needed even when no read was awaited successfully, since the controller may have gone away
    // during any wait above.
    if (!ticket.live()) {
        co_return;
    }
    m_playbackAlerts = playback;
    m_syncAlerts = sync;
    m_newEpisodes = episodes;
    m_playlistReload = reload;
    // Also set when storage is missing or unreadable, so loaded means that the attempt has ended,
    // not that stored values were found.
    m_loaded = true;
    emit changed();
}

void NotificationsSettingsController::write(Setter setter, bool NotificationsSettingsController::*flag, bool on)
{
    // Without storage a switch keeps its old value, and changed() is not emitted.
    if (!m_storage) {
        return;
    }
    // A plain lambda handing over to a member coroutine: GCC 12 misreads the captures of
    // a lambda that is itself a coroutine.
    runDetached(
        lcSettings, "storing a notification setting", [this, setter, flag, on] { return store(setter, flag, on); });
}

QCoro::Task<> NotificationsSettingsController::store(
    Setter setter, bool NotificationsSettingsController::*flag, bool on)
{
    const auto ticket = m_guard.ticket();
    // Copied to a local before the wait; write() has already made sure that it is not null.
    SecureStorageService* const storage = m_storage;
    // If the write throws, the coroutine ends here, so the flag keeps its old value and no signal
    // goes out.
    co_await (storage->*setter)(on);
    if (ticket.live()) {
        this->*flag = on;
        emit changed();
    }
}

void NotificationsSettingsController::setPlaybackAlerts(bool on)
{
    // The storage method and the flag must belong to the same setting; the compiler accepts any
    // pairing, as the types are identical.
    write(&SecureStorageService::setNotifPlaybackAlerts, &NotificationsSettingsController::m_playbackAlerts, on);
}

void NotificationsSettingsController::setSyncAlerts(bool on)
{
    write(&SecureStorageService::setNotifSyncAlerts, &NotificationsSettingsController::m_syncAlerts, on);
}

void NotificationsSettingsController::setNewEpisodes(bool on)
{
    write(&SecureStorageService::setNotifNewEpisodes, &NotificationsSettingsController::m_newEpisodes, on);
}

void NotificationsSettingsController::setPlaylistReload(bool on)
{
    write(&SecureStorageService::setNotifPlaylistReload, &NotificationsSettingsController::m_playlistReload, on);
}
