/*
 * Loads the account's profiles, keeps the last list that arrived and publishes the page's state.
 * Every load, whether from the page or after a deletion, runs through load(), where a newer one
 * supersedes the older. The list is stored in m_listed and the card model before the state is
 * published, because view() reads the model's count. Failed loads leave both lists alone.
 */
#include "features/profiles/presentation/cubit/profile_selection_cubit.h"

#include "core/state/service_offer.h"
#include "core/utils/detached_task.h"
#include "features/profiles/data/profiles_repository.h"
#include "features/profiles/presentation/profile_list_model.h"
#include "features/profiles/profiles_logging.h"

ProfileSelectionCubit::ProfileSelectionCubit(QObject* parent)
    : ProfileSelectionCubit(ServiceOffer<ProfilesRepository>::get(), parent)
{ }

ProfileSelectionCubit::ProfileSelectionCubit(ProfilesRepository& repository, QObject* parent)
    : QObject(parent)
    , m_repository(repository)
    , m_profiles(new ProfileListModel(this))
    , m_publisher(ProfileSelectionState(), [this] { emit stateChanged(); })
{ }

ProfileSelectionCubit::~ProfileSelectionCubit()
{
    m_loads.close();
    m_publisher.close();
}

ViewCase ProfileSelectionCubit::view() const
{
    switch (state().status) {
    case ProfileSelectionStatus::Value::Loaded:
        // Emptiness comes from the card model, not from the published state.
        return m_profiles->count() == 0 ? ViewCase::Empty : ViewCase::Content;
    case ProfileSelectionStatus::Value::Error:
        return ViewCase::Error;
    case ProfileSelectionStatus::Value::Initial:
    case ProfileSelectionStatus::Value::Loading:
        break;
    }
    return ViewCase::Loading;
}

// Searches the last list that arrived, so it still finds profiles during a reload or after a
// failed one.
std::optional<Profile> ProfileSelectionCubit::profileById(const QString& profileId) const
{
    for (const Profile& profile : m_listed) {
        if (profile.id == profileId) {
            return profile;
        }
    }
    return std::nullopt;
}

void ProfileSelectionCubit::loadProfiles(bool silent)
{
    runDetached(lcProfiles, "loading the profiles", [this, silent] { return load(silent); });
}

void ProfileSelectionCubit::refreshProfiles()
{
    loadProfiles(false);
}

QCoro::Task<> ProfileSelectionCubit::load(bool silent)
{
    const AwaitGuard::Ticket ticket = m_loads.supersede();
    if (!silent) {
        m_publisher.publish(ProfileSelectionState::loading());
    }
    ProfileSelectionState outcome;
    try {
        outcome = ProfileSelectionState::loaded(co_await m_repository.getProfiles());
    } catch (const std::exception& failure) {
        outcome = ProfileSelectionState::error(QString::fromUtf8(failure.what()));
    }
    // Checked before any member is used: the cubit may be gone or a newer load may have taken over
    // during the await.
    if (!ticket.live()) {
        co_return;
    }
    if (outcome.status == ProfileSelectionStatus::Value::Loaded) {
        m_listed = outcome.profiles;
        m_profiles->setProfiles(m_listed);
    }
    // A silent load publishes its failure too; silence only skips the Loading state.
    m_publisher.publish(std::move(outcome));
}

QCoro::Task<> ProfileSelectionCubit::deleteProfile(QString profileId)
{
    // Takes a ticket without superseding, so a load already running can still deliver its list.
    const AwaitGuard::Ticket ticket = m_loads.ticket();
    // Not caught here: a failure leaves through this await, and the reload below is skipped.
    co_await m_repository.deleteProfile(profileId);
    // Asks only whether the cubit still exists, not whether the ticket is live, as a load started
    // meanwhile must not cancel this reload.
    if (ticket.ownerAlive()) {
        co_await load(true);
    }
}
