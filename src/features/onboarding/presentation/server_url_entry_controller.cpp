/*
 * Turns the manual server form into a playlist request and, once the playlist exists, finishes the
 * set-up through the base class. submit() runs createPlaylist() detached; m_submitting keeps a
 * second creation from starting, and the request ticket decides whether the page may still be
 * touched after a wait. A failure ends in the failed() signal with the form unlocked again.
 */
#include "features/onboarding/presentation/server_url_entry_controller.h"

#include "core/l10n/app_localizations.h"
#include "core/router/page_navigator.h"
#include "core/state/service_offer.h"
#include "core/state/session_steps.h"
#include "core/utils/detached_task.h"
#include "core/widgets/forms/form_field.h"
#include "features/onboarding/domain/onboarding_form_rules.h"
#include "features/onboarding/onboarding_logging.h"
#include "features/playlists/domain/playlist_creation.h"

namespace {

// A credential goes along only for Xtream, and only when something was typed; blanks
// count as typed.
std::optional<QString> credential(bool xtream, const QString& text)
{
    if (!xtream || text.isEmpty()) {
        return std::nullopt;
    }
    return text;
}

} // namespace

ServerUrlEntryController::ServerUrlEntryController(QObject* parent)
    : ServerUrlEntryController(ServiceOffer<SessionSteps>::get(), ServiceOffer<PlaylistCreation>::get(),
        ServiceOffer<PageNavigator>::get(), parent)
{ }

ServerUrlEntryController::ServerUrlEntryController(
    SessionSteps& session, PlaylistCreation& playlists, PageNavigator& navigator, QObject* parent)
    : OnboardingController(session, navigator, parent)
    , m_playlists(playlists)
    , m_name(new FormField(this))
    , m_url(new FormField(this))
    , m_username(new FormField(this))
    , m_password(new FormField(this))
{ }

void ServerUrlEntryController::setM3uSelected(bool selected)
{
    if (selected != m_m3uSelected) {
        m_m3uSelected = selected;
        emit m3uSelectedChanged();
    }
}

void ServerUrlEntryController::componentComplete()
{
    // Guards the user's text: a further call would otherwise put the default name over what was
    // typed.
    if (!m_namePrefilled) {
        m_namePrefilled = true;
        m_name->setText(AppLocalizations::of(this).firstPlaylistNameDefault());
    }
}

void ServerUrlEntryController::submit()
{
    runDetached(lcOnboarding, "creating the first playlist", [this] { return createPlaylist(); });
}

QCoro::Task<> ServerUrlEntryController::createPlaylist()
{
    const AppLocalizations l10n = AppLocalizations::of(this);
    // All four fields are checked in one call and before m_submitting is looked at, so a press
    // during a running creation still updates the field messages but goes no further.
    const bool formPasses = FormField::checkAll({
        {m_name, OnboardingFormRules::playlistName(m_name->text(), l10n)},
        {m_url, OnboardingFormRules::playlistUrl(m_url->text(), l10n)},
        {m_username, OnboardingFormRules::credential(m_username->text(), l10n)},
        {m_password, OnboardingFormRules::credential(m_password->text(), l10n)},
    });
    if (!formPasses || m_submitting) {
        co_return;
    }
    // Drawn only after the early return, so a refused press leaves the running request's ticket
    // live.
    const auto request = m_requests.supersede();
    setSubmitting(true);
    QString failure;
    try {
        const bool xtream = !m_m3uSelected;
        CreatePlaylistRequest playlist;
        playlist.name = m_name->text().trimmed();
        playlist.sourceType = xtream ? PlaylistSourceType::Xtream : PlaylistSourceType::M3u;
        playlist.serverUrl = m_url->text().trimmed();
        playlist.username = credential(xtream, m_username->text());
        playlist.password = credential(xtream, m_password->text());
        playlist.activate = true;
        // The playlist must exist before the account is marked as connected; if this throws,
        // finishSetup is not reached.
        co_await m_playlists.create(std::move(playlist));
        if (!request.live()) {
            co_return;
        }
        // Inside the try, so a failure here is reported like one from the creation. On success
        // m_submitting stays true, and a later press stops at the check above.
        co_await finishSetup(request);
        co_return;
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    // With a dead ticket neither the flag nor the signal is touched.
    if (!request.live()) {
        co_return;
    }
    setSubmitting(false);
    emit failed(AppLocalizations::of(this).resolveAnyUserMessage(failure));
}

void ServerUrlEntryController::setSubmitting(bool submitting)
{
    if (submitting != m_submitting) {
        m_submitting = submitting;
        emit submittingChanged();
    }
}
