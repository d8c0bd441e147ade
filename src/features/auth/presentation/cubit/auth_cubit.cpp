/*
 * Runs account operations as coroutines and turns the repository's answers into published state.
 * Operations whose answer is itself a state share run(); choosing a profile, finishing onboarding
 * and signing out await the repository and work out the next state here. A guard ticket taken
 * before an await is tested after it, before members are touched again. Announcements such as
 * signedIn and signedOut go out ahead of the state they belong to, so listeners can drop old data
 * first. The plain invokable methods only detach the matching Async coroutine.
 */
#include "features/auth/presentation/cubit/auth_cubit.h"

#include "core/utils/detached_task.h"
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
    // Closing the guard ends the tickets already handed out, so a suspended operation returns at
    // its next live() test instead of carrying on towards a closed publisher.
    m_guard.close();
    m_publisher.close();
}

QCoro::Task<> AuthCubit::run(std::function<QCoro::Task<AuthState>()> operation, Kind kind)
{
    // The ticket lives in the coroutine frame, not in the holder, so it can still be asked after
    // the holder is gone. Once the guard is closed a new ticket is not live, and the operation
    // ends before AuthLoading is published.
    const auto ticket = m_guard.ticket();
    if (!ticket.live()) {
        co_return;
    }
    m_publisher.publish(AuthLoading{});
    AuthState next = co_await operation();
    if (!ticket.live()) {
        co_return;
    }
    // This has to come before the publish: signedIn must reach its listeners before the new state
    // does, and `next` is moved from on the following line.
    noteAccount(next, kind);
    m_publisher.publish(std::move(next));
}

void AuthCubit::noteAccount(const AuthState& state, Kind kind)
{
    // States without a signed-in account leave the recorded id alone. If "a" was served and a
    // sign-in ends in an error, "a" stays recorded, so a later sign-in as "b" still reports
    // another account.
    if (!state.is<AuthenticatedNoProfile>() && !state.is<AuthenticatedNoServer>() && !state.is<Authenticated>()) {
        return;
    }
    if (kind == Kind::SignIn) {
        // An empty m_servedUserId differs from any id, so the first sign-in of a run and the first
        // after a sign-out both announce true. Signing in as "a" while "a" is recorded announces
        // false.
        emit signedIn(m_servedUserId != state.userId());
    }
    m_servedUserId = state.userId();
}

QCoro::Task<> AuthCubit::checkAuthStatusAsync()
{
    const auto ticket = m_guard.ticket();
    // The number identifies this check. If check 1 waits for the keychain and the viewer starts
    // check 2, the counter reads 2 when the first wait ends, so check 1 gives up and only the
    // newer one goes on.
    const quint64 check = ++m_sessionChecks;
    co_await run([this] { return m_repository.checkAuthStatus(); });
    if (ticket.live() && state().is<SessionUnreadable>()) {
        // Detached, so a caller awaiting this check gets its result now and is not held until the
        // keychain answers.
        runDetached(lcAuth, "reading the session again", [this, check] { return readSessionWhenAnswering(check); });
    }
}

QCoro::Task<> AuthCubit::readSessionWhenAnswering(quint64 check)
{
    const auto ticket = m_guard.ticket();
    const bool answered = co_await m_repository.untilStorageAnswers();
    // Unless the viewer asked again meanwhile, or the keychain failed outright.
    if (answered && ticket.live() && check == m_sessionChecks && state().is<SessionUnreadable>()) {
        // This takes a new number and starts over, so a session that is still unreadable leads to
        // another wait.
        co_await checkAuthStatusAsync();
    }
}

QCoro::Task<> AuthCubit::loginAsync(QString email, QString password)
{
    // This function is no coroutine: it returns run()'s task, whose frame owns the std::function
    // and with it the copied strings, so they last until the repository has answered. Kind::SignIn
    // is what makes noteAccount emit signedIn.
    return run([this, email, password] { return m_repository.login(email, password); }, Kind::SignIn);
}

QCoro::Task<> AuthCubit::registerAccountAsync(QString email, QString password, QString confirmPassword)
{
    return run([this, email, password,
                   confirmPassword] { return m_repository.registerAccount(email, password, confirmPassword); },
        Kind::SignIn);
}

QCoro::Task<> AuthCubit::forgotPasswordAsync(QString email)
{
    // Keeps the default Kind::Other, so the outcome is never announced as a sign-in.
    return run([this, email] { return m_repository.forgotPassword(email); });
}

QCoro::Task<> AuthCubit::resetPasswordAsync(QString newPassword, QString token)
{
    return run([this, newPassword, token] { return m_repository.resetPassword(newPassword, token); });
}

QCoro::Task<> AuthCubit::exchangeImpersonationAsync(QString code)
{
    return run([this, code] { return m_repository.exchangeImpersonation(code); }, Kind::SignIn);
}

QCoro::Task<> AuthCubit::applyPairedSessionAsync(QJsonObject signIn)
{
    return run([this, signIn] { return m_repository.applyPairedSession(signIn); }, Kind::SignIn);
}

QCoro::Task<> AuthCubit::selectProfileAsync(QString profileId, QString profileName, bool isKids)
{
    const auto ticket = m_guard.ticket();
    if (!ticket.live()) {
        co_return;
    }
    co_await m_repository.selectProfile(profileId, profileName, isKids);
    if (!ticket.live()) {
        co_return;
    }
    emit profileSelectionChanged();
    // The state is looked at only after the store was changed, so the step taken fits the state at
    // that moment, not the one the call started from.
    if (const auto* current = state().as<AuthenticatedNoProfile>()) {
        // Copied because `current` points into the publisher's state, which another operation may
        // replace during the next await.
        const AuthenticatedNoProfile signedIn = *current;
        const bool connected = co_await m_repository.hydrateServerConnectionFromPlaylists();
        if (!ticket.live()) {
            co_return;
        }
        if (connected) {
            m_publisher.publish(Authenticated{signedIn.userId, signedIn.email, std::nullopt, std::nullopt});
        } else {
            m_publisher.publish(AuthenticatedNoServer{signedIn.userId, signedIn.email, profileId, profileName});
        }
    } else if (const auto* current = state().as<Authenticated>()) {
        // An equal state is not delivered again, so listeners learn of the new profile through
        // profileSelectionChanged.
        m_publisher.publish(*current);
    }
}

QCoro::Task<> AuthCubit::switchProfileAsync()
{
    const auto ticket = m_guard.ticket();
    if (!ticket.live()) {
        co_return;
    }
    co_await m_repository.clearProfileSelection();
    if (!ticket.live()) {
        co_return;
    }
    emit profileSelectionChanged();
    // Other states stay as they are; a profile cleared while signed out must not produce a
    // signed-in state.
    if (state().is<Authenticated>() || state().is<AuthenticatedNoServer>()) {
        m_publisher.publish(AuthenticatedNoProfile{state().userId(), state().email()});
    }
}

QCoro::Task<> AuthCubit::setServerConnectedAsync()
{
    const auto ticket = m_guard.ticket();
    if (!ticket.live()) {
        co_return;
    }
    co_await m_repository.setServerConnected();
    if (!ticket.live()) {
        co_return;
    }
    // Only AuthenticatedNoServer moves on. In any other state the repository is still told, but
    // nothing is published.
    if (const auto* current = state().as<AuthenticatedNoServer>()) {
        m_publisher.publish(Authenticated{current->userId, current->email, std::nullopt, std::nullopt});
    }
}

QCoro::Task<> AuthCubit::logoutAsync()
{
    const auto ticket = m_guard.ticket();
    if (!ticket.live()) {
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
    if (!ticket.live()) {
        co_return;
    }
    // With the id forgotten, even the same user signing in again is announced as another account,
    // so data dropped at sign-out is not taken as still held.
    m_servedUserId.reset();
    emit signedOut();
    m_publisher.publish(Unauthenticated{});
}

void AuthCubit::checkAuthStatus()
{
    runDetached(lcAuth, "checking the stored session", [this] { return checkAuthStatusAsync(); });
}

void AuthCubit::login(const QString& email, const QString& password)
{
    // The arguments are references into the caller, so the lambda copies them for a task that may
    // outlast the call.
    runDetached(lcAuth, "signing in", [this, email, password] { return loginAsync(email, password); });
}

void AuthCubit::registerAccount(const QString& email, const QString& password, const QString& confirmPassword)
{
    runDetached(lcAuth, "registering",
        [this, email, password, confirmPassword] { return registerAccountAsync(email, password, confirmPassword); });
}

void AuthCubit::forgotPassword(const QString& email)
{
    runDetached(lcAuth, "asking for a password reset", [this, email] { return forgotPasswordAsync(email); });
}

void AuthCubit::resetPassword(const QString& newPassword, const QString& token)
{
    runDetached(lcAuth, "resetting the password",
        [this, newPassword, token] { return resetPasswordAsync(newPassword, token); });
}

void AuthCubit::exchangeImpersonation(const QString& code)
{
    runDetached(lcAuth, "signing in with a support code", [this, code] { return exchangeImpersonationAsync(code); });
}

void AuthCubit::applyPairedSession(const QJsonObject& signIn)
{
    runDetached(lcAuth, "applying a paired session", [this, signIn] { return applyPairedSessionAsync(signIn); });
}

void AuthCubit::selectProfile(const QString& profileId, const QString& profileName, bool isKids)
{
    runDetached(lcAuth, "selecting a profile",
        [this, profileId, profileName, isKids] { return selectProfileAsync(profileId, profileName, isKids); });
}

void AuthCubit::switchProfile()
{
    runDetached(lcAuth, "switching profiles", [this] { return switchProfileAsync(); });
}

void AuthCubit::setServerConnected()
{
    runDetached(lcAuth, "finishing onboarding", [this] { return setServerConnectedAsync(); });
}

void AuthCubit::logout()
{
    runDetached(lcAuth, "signing out", [this] { return logoutAsync(); });
}
