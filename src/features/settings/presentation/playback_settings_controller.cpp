/*
 * Loads the playback preferences from storage and stores each change, showing a new value only
 * after its write has finished. Loading collects everything in locals and publishes it in one
 * step, and along the way lets the fold posture object read its own state from the same storage.
 * The setters first normalise or reject their input, then hand a shared template two small
 * functions: one starts the write, the other updates the member. Storage and posture are both
 * optional pointers.
 */
#include "features/settings/presentation/playback_settings_controller.h"

#include "core/layout/foldable_posture.h"
#include "core/layout/foldable_posture_native.h"
#include "core/state/service_offer.h"
#include "core/storage/secure_storage_service.h"
#include "core/utils/detached_task.h"
#include "features/settings/settings_logging.h"

namespace {

// Anything unrecognised becomes "auto", for example "4k" or an empty string. The comparison is
// case-sensitive, so "HD" becomes "auto" as well.
QString knownQuality(const QString& quality)
{
    return quality == QLatin1String("hd") || quality == QLatin1String("sd") ? quality : QStringLiteral("auto");
}

} // namespace

PlaybackSettingsController::PlaybackSettingsController(QObject* parent)
    : PlaybackSettingsController(
        ServiceOffer<SecureStorageService>::find(), ServiceOffer<FoldablePosture>::find(), parent)
{ }

PlaybackSettingsController::PlaybackSettingsController(
    SecureStorageService* storage, FoldablePosture* posture, QObject* parent)
    : QObject(parent)
    , m_storage(storage)
    , m_posture(posture)
{ }

// Asks the platform layer directly, so the answer does not depend on m_posture being set.
bool PlaybackSettingsController::hasFoldHinge()
{
    return FoldablePostureNative::isFoldable();
}

void PlaybackSettingsController::componentComplete()
{
    runDetached(lcSettings, "reading the playback settings", [this] { return load(); });
}

QCoro::Task<> PlaybackSettingsController::load()
{
    const auto ticket = m_guard.ticket();
    // The locals start from the current members, so without storage the load publishes the values
    // already held.
    QString quality = m_quality;
    bool autoplay = m_autoplayNext;
    bool subtitles = m_subtitlesEnabled;
    int seconds = m_seekSeconds;
    if (m_storage) {
        try {
            quality = co_await m_storage->getPlaybackPreferredQuality();
            autoplay = co_await m_storage->getPlaybackAutoplayNext();
            subtitles = co_await m_storage->getPlaybackSubtitlesEnabled();
            seconds = co_await m_storage->getPlaybackSeekSeconds();
            // The ticket is checked before m_posture is used because the reads above may have
            // outlasted the controller; the later check comes too late for this call.
            if (m_posture && ticket.live()) {
                co_await m_posture->hydrateFromStorage(m_storage);
            }
        } catch (const std::exception& error) {
            qCWarning(lcSettings) << "playback settings unreadable, showing the defaults:" << error.what();
            // Resets all four locals, since some may already hold stored values when a later read
            // fails. These are fixed defaults, not the members' current values.
            quality = QStringLiteral("auto");
            autoplay = true;
            subtitles = false;
            seconds = 10;
        }
    }
    // The check covers both the normal path and the one through the catch block, which can also
    // resume after the controller is gone.
    if (!ticket.live()) {
        co_return;
    }
    // Stored text is normalised like user input, so m_quality only receives "hd", "sd" or "auto"
    // here.
    m_quality = knownQuality(quality);
    m_autoplayNext = autoplay;
    m_subtitlesEnabled = subtitles;
    m_seekSeconds = seconds;
    m_loaded = true;
    emit changed();
}

// The template lets each setter pass its own lambda types. Its definition sits in this source
// file, so its callers must too, unless it is instantiated explicitly.
template <typename Store, typename Show>
void PlaybackSettingsController::write(const char* what, Store store, Show show)
{
    if (!m_storage) {
        return;
    }
    runDetached(lcSettings, what, [this, store, show]() -> QCoro::Task<> {
        const auto ticket = m_guard.ticket();
        // A write that throws leaves the coroutine here, so neither show() nor changed() runs and
        // the page keeps the previous value.
        co_await store(*m_storage);
        // show() writes through the controller pointer it captured, so it must not run before this
        // check.
        if (ticket.live()) {
            show();
            emit changed();
        }
    });
}

void PlaybackSettingsController::setQuality(const QString& quality)
{
    // Normalised once, before both lambdas copy it, so storage and member receive the same text.
    // The copy matters because the write can finish after the caller's string is gone.
    const QString value = knownQuality(quality);
    write(
        "storing the preferred quality",
        [value](SecureStorageService& storage) { return storage.setPlaybackPreferredQuality(value); },
        [this, value] { m_quality = value; });
}

void PlaybackSettingsController::setAutoplayNext(bool on)
{
    // The first lambda only passes on the task that the storage setter returns; the template
    // awaits it.
    write(
        "storing auto-play", [on](SecureStorageService& storage) { return storage.setPlaybackAutoplayNext(on); },
        [this, on] { m_autoplayNext = on; });
}

void PlaybackSettingsController::setSubtitlesEnabled(bool on)
{
    write(
        "storing the subtitles default",
        [on](SecureStorageService& storage) { return storage.setPlaybackSubtitlesEnabled(on); },
        [this, on] { m_subtitlesEnabled = on; });
}

void PlaybackSettingsController::setSeekSeconds(int seconds)
{
    // A number that is not among the offered choices is ignored without a signal, so neither
    // storage nor the shown value changes.
    if (!seekChoices().contains(seconds)) {
        return;
    }
    write(
        "storing the skip interval",
        [seconds](SecureStorageService& storage) { return storage.setPlaybackSeekSeconds(seconds); },
        [this, seconds] { m_seekSeconds = seconds; });
}
