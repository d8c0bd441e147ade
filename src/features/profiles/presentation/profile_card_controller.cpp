/*
 * Runs the select and delete actions of a profile card, with a PIN check in front where the
 * profile has one. Both actions enter through one gate that either acts at once or records the
 * profile and purpose and opens the prompt. A submitted PIN is then checked in a detached
 * coroutine, which on success rejoins the same path as a profile without a PIN. The guard's
 * tickets decide whether a resumed coroutine may still change the prompt or emit a signal.
 */
#include "features/profiles/presentation/profile_card_controller.h"

#include "core/state/service_offer.h"
#include "core/state/session_steps.h"
#include "core/utils/detached_task.h"
#include "features/profiles/data/profiles_repository.h"
#include "features/profiles/presentation/cubit/profile_selection_cubit.h"
#include "features/profiles/profiles_logging.h"

namespace {

// Whatever made the check fail (a wrong PIN, a profile gone, a cloud out of reach),
// the prompt says the PIN was not accepted and lets the viewer try again.
const QString pinRefused = QStringLiteral("Incorrect PIN");

} // namespace

ProfileCardController::ProfileCardController(QObject* parent)
    : ProfileCardController(ServiceOffer<ProfilesRepository>::get(), ServiceOffer<SessionSteps>::get(), parent)
{ }

ProfileCardController::ProfileCardController(ProfilesRepository& repository, SessionSteps& session, QObject* parent)
    : QObject(parent)
    , m_repository(repository)
    , m_session(session)
{ }

ProfileCardController::~ProfileCardController()
{
    // Closed before the members are destroyed, so the tickets of unfinished work no longer count
    // as live.
    m_checks.close();
}

void ProfileCardController::setSelection(ProfileSelectionCubit* selection)
{
    if (selection != m_selection) {
        m_selection = selection;
        emit selectionChanged();
    }
}

void ProfileCardController::choose(const QString& profileId)
{
    guardWithPin(profileId, Purpose::Select);
}

void ProfileCardController::deleteProfile(const QString& profileId)
{
    guardWithPin(profileId, Purpose::Delete);
}

void ProfileCardController::guardWithPin(const QString& profileId, Purpose purpose)
{
    // Without a selection holder, or with an id that it does not know, the request ends silently.
    // The optional holds its own profile, so later steps do not depend on the list.
    const std::optional<Profile> profile = m_selection ? m_selection->profileById(profileId) : std::nullopt;
    if (!profile) {
        return;
    }
    if (profile->hasPin()) {
        openPrompt(*profile, purpose);
    } else {
        carryOut(*profile, purpose);
    }
}

void ProfileCardController::carryOut(const Profile& profile, Purpose purpose)
{
    if (purpose == Purpose::Select) {
        select(profile);
    } else {
        runDetached(lcProfiles, "deleting a profile", [this, profile] { return remove(profile); });
    }
}

void ProfileCardController::submitPin(const QString& pin)
{
    // A submission that arrives after the prompt closed is dropped, since the remembered profile
    // and purpose outlive the prompt.
    if (!m_prompt.open) {
        return;
    }
    // Profile and purpose are copied at submission, so a prompt opened later for another card
    // cannot redirect this check.
    runDetached(
        lcProfiles, "checking a profile PIN", [this, profile = m_promptProfile, purpose = m_promptPurpose, pin] {
            return verifyThenAct(profile, purpose, pin);
        });
}

void ProfileCardController::cancelPin()
{
    // Closing the prompt alone would not be enough: an accepted answer arriving later would still
    // select or delete the profile.
    m_checks.supersede();
    setPrompt({});
}

void ProfileCardController::openPrompt(const Profile& profile, Purpose purpose)
{
    m_checks.supersede();
    m_promptProfile = profile;
    m_promptPurpose = purpose;
    setPrompt({true, profile.id, profile.name, {}});
}

void ProfileCardController::setPrompt(ProfilePinPromptState prompt)
{
    // Equal states emit nothing, so cancelling a prompt that is already closed causes no signal.
    if (prompt != m_prompt) {
        m_prompt = std::move(prompt);
        emit promptChanged();
    }
}

void ProfileCardController::select(const Profile& profile)
{
    // The lambda takes the session and plain values instead of this, so selecting does not rely on
    // the controller still existing. The session itself must outlive the call.
    SessionSteps* session = &m_session;
    runDetached(
        lcProfiles, "selecting a profile", [session, id = profile.id, name = profile.name, isKids = profile.isKids] {
            return session->selectProfileAsync(id, name, isKids);
        });
}

QCoro::Task<> ProfileCardController::verifyThenAct(Profile profile, Purpose purpose, QString pin)
{
    // A newer submission supersedes this one, so only the latest answer speaks.
    const AwaitGuard::Ticket ticket = m_checks.supersede();
    const PinVerificationResult result = co_await m_repository.verifyPin(profile.id, pin);
    // This must come before any use of members, because the controller may be gone or the prompt
    // cancelled, reopened or resubmitted during the wait.
    if (!ticket.live()) {
        co_return;
    }
    if (!result.success) {
        setPrompt({true, profile.id, profile.name, pinRefused});
        co_return;
    }
    // The prompt closes before the action starts. The action uses the coroutine's own copies, so a
    // promptChanged handler that opens another prompt cannot alter what is carried out.
    setPrompt({});
    carryOut(profile, purpose);
}

QCoro::Task<> ProfileCardController::remove(Profile profile)
{
    // Takes a ticket without superseding, so a deletion does not invalidate a PIN check that is
    // running.
    const AwaitGuard::Ticket ticket = m_checks.ticket();
    QPointer<ProfileSelectionCubit> selection = m_selection;
    if (!selection) {
        co_return;
    }
    // An optional keeps a failure with an empty text distinct from success.
    std::optional<QString> failure;
    try {
        co_await selection->deleteProfile(profile.id);
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    // Asks only for the owner, not for live(): opening or cancelling a prompt meanwhile must not
    // swallow the outcome of a deletion already sent.
    if (!ticket.ownerAlive()) {
        co_return;
    }
    if (failure) {
        emit deleteFailed(*failure);
    } else {
        emit profileDeleted(profile.name);
    }
}
