#pragma once

#include "core/api/token_refresh_outcome.h"
#include "features/auth/domain/auth_state.h"

#include <QCoroTask>
#include <QFuture>
#include <QJsonObject>
#include <QString>
#include <optional>

class ApiClient;
class ApiError;
class DeviceInfoService;
class PlaylistsRepository;
class SecureStorageService;
struct SignInReply;

// The account side of the cloud and the keeper of the stored sign-in. Every account
// operation answers with a state and never throws: a failure becomes an AuthError
// carrying one of the fixed English texts below (or a text the cloud sent); a keychain
// that fails or does not answer gives `storageUnavailableMessage`, never its own text. The
// profile and server-flag operations store through the keychain and pass its
// failures on.
class AuthRepository {
public:
    static const QString storageUnavailableMessage;

    // `devices` describes this computer where a sign-in registers it.
    AuthRepository(ApiClient& client, SecureStorageService& storage, DeviceInfoService& devices);

    // Attached by the service graph after construction; without it the server
    // connection is never hydrated from the playlists list.
    void setPlaylistsRepository(PlaylistsRepository* playlists) { m_playlists = playlists; }

    QCoro::Task<AuthState> login(QString email, QString password);
    // The e-mail is sent trimmed.
    QCoro::Task<AuthState> registerAccount(QString email, QString password, QString confirmPassword);
    QCoro::Task<AuthState> forgotPassword(QString email);
    QCoro::Task<AuthState> resetPassword(QString newPassword, QString token);
    QCoro::Task<AuthState> exchangeImpersonation(QString code);
    // Takes over the sign-in object that TV pairing received.
    QCoro::Task<AuthState> applyPairedSession(QJsonObject signIn);
    // The start-up decision: always tries a token refresh first when a sign-in is
    // stored, and clears it only when the cloud refused the refresh. A keychain that
    // fails or does not answer gives SessionUnreadable and leaves the session as it is.
    QCoro::Task<AuthState> checkAuthStatus();
    // After SessionUnreadable: true once the keychain answers again; false at once when
    // no keychain call is waiting for an answer (it failed outright).
    QCoro::Task<bool> untilStorageAnswers();
    // What the REST client's refresh on 401 runs; never throws.
    QCoro::Task<TokenRefreshOutcome> refreshTokenOutcome();
    // Tells the cloud (when a token is stored; its answer is ignored), then always
    // clears the stored sign-in.
    QCoro::Task<> logout();

    // A random version 4 UUID made once and kept for the life of the installation:
    // sign-out never deletes it. Callers that ask at the same moment share one answer,
    // so a fresh installation never registers itself under two ids.
    QCoro::Task<QString> getOrCreateInstallationId();
    QCoro::Task<> selectProfile(QString profileId, QString profileName, bool isKids);
    QCoro::Task<> clearProfileSelection();
    QCoro::Task<> setServerConnected();
    // True when the account has a playlist: the active one (else the first) is stored
    // as the active playlist and the server flag is written. Never throws.
    QCoro::Task<bool> hydrateServerConnectionFromPlaylists();

private:
    // How a sign-in request's 2xx answers count.
    struct SignInRule {
        int successStatus = 200;
        // The error text of any other 2xx answer.
        QString otherSuccess;
        // A success without a body counts as another 2xx answer.
        bool needsBody = false;
    };
    // Posts a sign-in request (with this installation's id and device description when
    // it registers the device) and stores the session it answers with.
    QCoro::Task<AuthState> signIn(QString path, QJsonObject body, SignInRule rule, bool registersDevice = true);
    QCoro::Task<AuthState> saveAuthData(SignInReply reply);
    QCoro::Task<QString> readOrMakeInstallationId();

    SecureStorageService& m_storage;
    ApiClient& m_client;
    DeviceInfoService& m_devices;
    PlaylistsRepository* m_playlists = nullptr;
    // The installation id being read or made, awaited by every caller meanwhile.
    std::optional<QFuture<QString>> m_installationIdInFlight;
};
