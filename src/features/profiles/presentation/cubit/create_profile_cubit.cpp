/*
 * Runs one profile creation and publishes Loading, then Success with the new profile or Error with
 * the failure's text. Each call supersedes the one before it, and an outcome is published only
 * while its ticket is still live.
 */
#include "features/profiles/presentation/cubit/create_profile_cubit.h"

#include "features/profiles/data/create_profile_request.h"
#include "features/profiles/data/profiles_repository.h"

CreateProfileCubit::CreateProfileCubit(ProfilesRepository& repository, QObject* parent)
    : QObject(parent)
    , m_repository(repository)
    , m_publisher(CreateProfileState(), [this] { emit stateChanged(); })
{ }

CreateProfileCubit::~CreateProfileCubit()
{
    // Closed first, so that a request still in flight finds its ticket dead instead of publishing.
    m_requests.close();
    m_publisher.close();
}

QCoro::Task<> CreateProfileCubit::createProfile(
    QString name, QString avatarKey, bool isKids, std::optional<QString> pin)
{
    const AwaitGuard::Ticket ticket = m_requests.supersede();
    m_publisher.publish(CreateProfileState::loading());
    CreateProfileRequest request{std::move(name), std::move(avatarKey), std::move(pin), isKids};
    CreateProfileState outcome;
    try {
        outcome = CreateProfileState::success(co_await m_repository.createProfile(std::move(request)));
    } catch (const std::exception& failure) {
        outcome = CreateProfileState::error(QString::fromUtf8(failure.what()));
    }
    // The ticket is a local, so it can be asked before any member is touched after the await.
    if (ticket.live()) {
        m_publisher.publish(std::move(outcome));
    }
}
