#pragma once

#include "core/state/await_guard.h"
#include "core/state/qml_singleton_instance.h"
#include "core/state/session_steps.h"
#include "core/state/state_publisher.h"
#include "features/auth/domain/auth_state.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class AuthRepository;

// The app-wide account state holder: runs the account operations of AuthRepository
// and publishes every new state (equal states are not delivered again). The router
// redirects on each one.
//
// Besides its state it announces the moments when data that belongs to one account
// or one profile must be dropped elsewhere; the service graph connects them to the
// sync service, the catalogue caches and the playlists holder.
class AuthCubit : public QObject, public SessionSteps {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(AuthState state READ state NOTIFY stateChanged)

public:
    explicit AuthCubit(AuthRepository& repository, QObject* parent = nullptr);
    ~AuthCubit() override;

    // QML reaches the graph's holder as the `AuthCubit` singleton.
    static AuthCubit* create(QQmlEngine* qml, QJSEngine* js)
    {
        return QmlSingletonInstance<AuthCubit>::create(qml, js);
    }

    const AuthState& state() const { return m_publisher.current(); }

    // The operations as QML starts them: each runs on its own and publishes its outcome
    // as state; a failure that escapes is logged. Each publishes AuthLoading, then the
    // repository's answer, except where said otherwise below.
    Q_INVOKABLE void checkAuthStatus();
    Q_INVOKABLE void login(const QString& email, const QString& password);
    Q_INVOKABLE void registerAccount(const QString& email, const QString& password, const QString& confirmPassword);
    Q_INVOKABLE void forgotPassword(const QString& email);
    Q_INVOKABLE void resetPassword(const QString& newPassword, const QString& token);
    Q_INVOKABLE void exchangeImpersonation(const QString& code);
    Q_INVOKABLE void applyPairedSession(const QJsonObject& signIn);
    Q_INVOKABLE void selectProfile(const QString& profileId, const QString& profileName, bool isKids);
    Q_INVOKABLE void switchProfile();
    Q_INVOKABLE void setServerConnected();
    Q_INVOKABLE void logout();

    // The same operations for C++ callers that wait for the outcome.
    // After SessionUnreadable the check runs again by itself once the keychain answers.
    QCoro::Task<> checkAuthStatusAsync();
    QCoro::Task<> loginAsync(QString email, QString password);
    QCoro::Task<> registerAccountAsync(QString email, QString password, QString confirmPassword);
    QCoro::Task<> forgotPasswordAsync(QString email);
    QCoro::Task<> resetPasswordAsync(QString newPassword, QString token);
    QCoro::Task<> exchangeImpersonationAsync(QString code);
    QCoro::Task<> applyPairedSessionAsync(QJsonObject signIn) override;
    // Stores the chosen profile. From AuthenticatedNoProfile it asks the cloud for
    // playlists and moves on to Authenticated or AuthenticatedNoServer; while
    // Authenticated nothing changes; in any other state nothing is published.
    QCoro::Task<> selectProfileAsync(QString profileId, QString profileName, bool isKids) override;
    // Forgets the chosen profile and returns to the profile picker.
    QCoro::Task<> switchProfileAsync();
    // Onboarding finished or skipped.
    QCoro::Task<> setServerConnectedAsync() override;
    // Publishes AuthLoading, signs out (also when the cloud cannot be reached), then
    // publishes Unauthenticated.
    QCoro::Task<> logoutAsync();

    // No state is published afterwards: operations still running end quietly, and
    // operations started later (a late sign-out from the REST client) do nothing.
    void close();

signals:
    void stateChanged();
    // A profile was chosen or the choice was forgotten: whatever was kept for the
    // previous profile (the sync service's profile id, the catalogue caches) is stale.
    // Emitted after the store changed and before the new state is published.
    void profileSelectionChanged();
    // The stored sign-in was cleared by a sign-out: everything kept for the account is
    // stale. Emitted before Unauthenticated is published.
    void signedOut();
    // A sign-in (of any kind) succeeded; `otherAccount` tells that it is not the
    // account this run last served, whose data may still be held. Emitted before
    // AuthenticatedNoProfile is published.
    void signedIn(bool otherAccount);

private:
    enum class Kind { Other, SignIn };
    // Publishes AuthLoading, awaits `operation` and publishes its answer.
    QCoro::Task<> run(std::function<QCoro::Task<AuthState>()> operation, Kind kind = Kind::Other);
    // Start-up check `check` found the session unreadable: runs it again once the
    // keychain answers, unless a newer check started.
    QCoro::Task<> readSessionWhenAnswering(quint64 check);
    // Records whose account a signed-in state serves; announces a successful sign-in.
    void noteAccount(const AuthState& state, Kind kind);

    AuthRepository& m_repository;
    StatePublisher<AuthState> m_publisher;
    // Operations end quietly once the holder is gone or closed.
    AwaitGuard m_guard;
    // Counts start-up checks, so only the latest one reads the session again.
    quint64 m_sessionChecks = 0;
    // The account whose data the app may hold; none after a sign-out.
    std::optional<QString> m_servedUserId;
};
