#include "features/auth/presentation/cubit/auth_cubit.h"

#include "features/auth/auth_logging.h"
#include "features/auth/data/auth_repository.h"

AuthCubit::AuthCubit(AuthRepository& repository, QObject* parent)
    : QObject(parent)
    , m_repository(repository)
    , m_publisher(AuthInitial{}, [this] { emit stateChanged(); })
{ }

AuthCubit::~AuthCubit() = default;

void AuthCubit::close()
{
    m_publisher.close();
}

bool AuthCubit::isGone(const QPointer<AuthCubit>& self)
{
    return !self || self->m_publisher.isClosed();
}

QCoro::Task<> AuthCubit::run(std::function<QCoro::Task<AuthState>()> operation, Kind kind)
{
    const QPointer<AuthCubit> self(this);
    if (isGone(self)) {
        co_return;
    }
    m_publisher.publish(AuthLoading{});
    AuthState next = co_await operation();
    if (isGone(self)) {
        co_return;
    }
    noteAccount(next, kind);
    m_publisher.publish(std::move(next));
}

void AuthCubit::noteAccount(const AuthState& state, Kind kind)
{
    if (!state.is<AuthenticatedNoProfile>() && !state.is<AuthenticatedNoServer>() && !state.is<Authenticated>()) {
        return;
    }
    if (kind == Kind::SignIn) {
        emit signedIn(m_servedUserId != state.userId());
    }
    m_servedUserId = state.userId();
}

QCoro::Task<> AuthCubit::checkAuthStatus()
{
    return run([this] { return m_repository.checkAuthStatus(); });
}

QCoro::Task<> AuthCubit::login(QString email, QString password)
{
    return run([this, email, password] { return m_repository.login(email, password); }, Kind::SignIn);
}

QCoro::Task<> AuthCubit::registerAccount(QString email, QString password, QString confirmPassword)
{
    return run([this, email, password,
                   confirmPassword] { return m_repository.registerAccount(email, password, confirmPassword); },
        Kind::SignIn);
}

QCoro::Task<> AuthCubit::forgotPassword(QString email)
{
    return run([this, email] { return m_repository.forgotPassword(email); });
}

QCoro::Task<> AuthCubit::resetPassword(QString newPassword, QString token)
{
    return run([this, newPassword, token] { return m_repository.resetPassword(newPassword, token); });
}

QCoro::Task<> AuthCubit::exchangeImpersonation(QString code)
{
    return run([this, code] { return m_repository.exchangeImpersonation(code); }, Kind::SignIn);
}

QCoro::Task<> AuthCubit::applyPairedSession(QJsonObject signIn)
{
    return run([this, signIn] { return m_repository.applyPairedSession(signIn); }, Kind::SignIn);
}

QCoro::Task<> AuthCubit::selectProfile(QString profileId, QString profileName, bool isKids)
{
    const QPointer<AuthCubit> self(this);
    if (isGone(self)) {
        co_return;
    }
    co_await m_repository.selectProfile(profileId, profileName, isKids);
    if (isGone(self)) {
        co_return;
    }
    emit profileSelectionChanged();
    if (const auto* current = state().as<AuthenticatedNoProfile>()) {
        const AuthenticatedNoProfile signedIn = *current;
        const bool connected = co_await m_repository.hydrateServerConnectionFromPlaylists();
        if (isGone(self)) {
            co_return;
        }
        if (connected) {
            m_publisher.publish(Authenticated{signedIn.userId, signedIn.email, std::nullopt, std::nullopt});
        } else {
            m_publisher.publish(AuthenticatedNoServer{signedIn.userId, signedIn.email, profileId, profileName});
        }
    } else if (const auto* current = state().as<Authenticated>()) {
        m_publisher.publish(*current);
    }
}

QCoro::Task<> AuthCubit::switchProfile()
{
    const QPointer<AuthCubit> self(this);
    if (isGone(self)) {
        co_return;
    }
    co_await m_repository.clearProfileSelection();
    if (isGone(self)) {
        co_return;
    }
    emit profileSelectionChanged();
    if (state().is<Authenticated>() || state().is<AuthenticatedNoServer>()) {
        m_publisher.publish(AuthenticatedNoProfile{state().userId(), state().email()});
    }
}

QCoro::Task<> AuthCubit::setServerConnected()
{
    const QPointer<AuthCubit> self(this);
    if (isGone(self)) {
        co_return;
    }
    co_await m_repository.setServerConnected();
    if (isGone(self)) {
        co_return;
    }
    if (const auto* current = state().as<AuthenticatedNoServer>()) {
        m_publisher.publish(Authenticated{current->userId, current->email, std::nullopt, std::nullopt});
    }
}

QCoro::Task<> AuthCubit::logout()
{
    const QPointer<AuthCubit> self(this);
    if (isGone(self)) {
        co_return;
    }
    m_publisher.publish(AuthLoading{});
    try {
        co_await m_repository.logout();
    } catch (const std::exception& error) {
        // The viewer is signed out here even when the keychain refused to forget the
        // session; without a readable keychain it cannot be resumed either.
        qCWarning(lcAuth) << "Sign-out could not clear the stored session:" << error.what();
    }
    if (isGone(self)) {
        co_return;
    }
    m_servedUserId.reset();
    emit signedOut();
    m_publisher.publish(Unauthenticated{});
}
