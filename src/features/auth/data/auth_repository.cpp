/*
 * Runs the account operations against the cloud and keeps their outcome in secure storage. The
 * sign-in routes share signIn(), which posts the request and passes the reply to saveAuthData(); a
 * paired session enters at that last step. checkAuthStatus() later rebuilds the state from what
 * was stored. Operations that return an AuthState turn failures into states instead of throwing,
 * while the plain storage methods let errors reach the caller.
 */
#include "features/auth/data/auth_repository.h"

#include "core/api/api_client.h"
#include "core/api/cloud_answer.h"
#include "core/services/device_info_service.h"
#include "core/storage/secure_storage_error.h"
#include "core/storage/secure_storage_service.h"
#include "features/auth/auth_logging.h"
#include "features/auth/data/sign_in_reply.h"
#include "features/playlists/data/playlists_repository.h"

#include <QCoroFuture>
#include <QJsonArray>
#include <QPromise>
#include <QUuid>

namespace {

const QString loginPath = QStringLiteral("/auth/login");
const QString registerPath = QStringLiteral("/auth/register");
const QString forgotPasswordPath = QStringLiteral("/auth/forgot-password");
const QString resetPasswordPath = QStringLiteral("/auth/reset-password");
const QString impersonationPath = QStringLiteral("/auth/exchange-impersonation");
const QString logoutPath = QStringLiteral("/auth/logout");

// The English text of a failed account request.
QString messageFor(const ApiError& error)
{
    // Without a status no HTTP answer arrived, so the text depends on the kind of failure alone.
    const std::optional<int> status = error.statusCode();
    if (!status) {
        if (error.isTimeout()) {
            return QStringLiteral("Connection timeout. Please check your internet.");
        }
        if (error.kind() == ApiError::Kind::ConnectionError) {
            return QStringLiteral("No internet connection.");
        }
        return QStringLiteral("An unexpected error occurred");
    }
    const CloudAnswer::ErrorBody body(error);
    // Used when the body has no message: a 500 without one reads "An error occurred".
    const QString message = body.messageInTextForm().value_or(QStringLiteral("An error occurred"));
    switch (*status) {
    case 400: {
        // The server may wrap this sentence in a longer message; the viewer then sees only the
        // sentence itself.
        const QString mismatch = QStringLiteral("Passwords do not match");
        return message.contains(mismatch) ? mismatch : message;
    }
    case 401:
        // The server's own message is ignored here, so the viewer gets the same sentence for each
        // 401.
        return QStringLiteral("Invalid email or password");
    case 403:
        return body.errorCode() == QStringLiteral("DEVICE_LIMIT_REACHED")
            ? QStringLiteral("Device limit reached. Please remove a device.")
            : message;
    case 409:
        // Reached only when the body carries an empty message; a missing one has already become
        // "An error occurred".
        return message.isEmpty() ? QStringLiteral("Email already in use") : message;
    case 429:
        return QStringLiteral("Too many attempts. Please try again later.");
    default:
        return message;
    }
}

// The reset-password refusal, with its two token codes.
QString resetRefusalMessage(const ApiError& error)
{
    const CloudAnswer::ErrorBody body(error);
    const std::optional<QString> code = body.errorCode();
    // An absent code equals neither string, so such a refusal falls through to the server's
    // message or the general text.
    if (code == QStringLiteral("TOKEN_EXPIRED")) {
        return QStringLiteral("Reset token has expired. Please request a new password reset link.");
    }
    if (code == QStringLiteral("TOKEN_USED")) {
        return QStringLiteral("This reset link has already been used. Please request a new password reset link.");
    }
    return body.messageInTextForm().value_or(QStringLiteral("Invalid or expired reset token"));
}

// Turns an exception into the state the page shows. Errors other than keychain ones show their own
// what() text, so whatever is thrown inside these operations should be readable to a viewer.
AuthState errorState(const std::exception& error)
{
    if (const auto* storage = dynamic_cast<const SecureStorageError*>(&error)) {
        // The keychain library's own words (English, technical) never reach the viewer.
        qCWarning(lcAuth).noquote() << "Keychain failed during an account operation:" << storage->message();
        return AuthError{AuthRepository::storageUnavailableMessage};
    }
    return AuthError{QString::fromUtf8(error.what())};
}

// A request's answer, or the failure it ended with: a failed request is handled after
// the await, outside any catch handler.
struct Exchange {
    // Once exchange() returns, exactly one of the two is set, so callers test failure first and
    // may then use response.
    std::optional<ApiResponse> response;
    std::optional<ApiError> failure;
};

// Catches only ApiError; other exceptions pass through the await to the calling operation's own
// handler. C++ forbids co_await inside a catch block, which is why the failure is carried out as a
// value.
QCoro::Task<Exchange> exchange(QCoro::Task<ApiResponse> request)
{
    Exchange result;
    try {
        result.response = co_await std::move(request);
    } catch (const ApiError& error) {
        result.failure = error;
    }
    co_return result;
}

} // namespace

const QString AuthRepository::storageUnavailableMessage = QStringLiteral("Secure storage unavailable");

AuthRepository::AuthRepository(ApiClient& client, SecureStorageService& storage, DeviceInfoService& devices)
    : m_storage(storage)
    , m_client(client)
    , m_devices(devices)
{ }

QCoro::Task<AuthState> AuthRepository::login(QString email, QString password)
{
    QJsonObject body;
    body.insert(QStringLiteral("email"), email);
    body.insert(QStringLiteral("password"), password);
    // The rule reads: 200 is the one status that counts, the text is shown for another successful
    // status, and an empty body is not rejected at this step.
    return signIn(loginPath, body, {200, QStringLiteral("Login failed"), false});
}

QCoro::Task<AuthState> AuthRepository::registerAccount(QString email, QString password, QString confirmPassword)
{
    QJsonObject body;
    body.insert(QStringLiteral("email"), email.trimmed());
    body.insert(QStringLiteral("password"), password);
    body.insert(QStringLiteral("confirmPassword"), confirmPassword);
    // Registration counts as successful only with 201; a 200 gives "Registration failed".
    return signIn(registerPath, body, {201, QStringLiteral("Registration failed"), false});
}

QCoro::Task<AuthState> AuthRepository::exchangeImpersonation(QString code)
{
    QJsonObject body;
    body.insert(QStringLiteral("code"), code);
    // Here a 200 with an empty body is refused as well. The final false leaves the installation id
    // and device description out of the request.
    return signIn(impersonationPath, body, {200, QStringLiteral("Impersonation failed"), true}, false);
}

// The path every request-based sign-in takes: add the device's details if wanted, post, check the
// answer against the rule, then store the reply. Exceptions from storage, the device service or
// reading the reply all end in errorState().
QCoro::Task<AuthState> AuthRepository::signIn(QString path, QJsonObject body, SignInRule rule, bool registersDevice)
{
    try {
        if (registersDevice) {
            // Awaited before the request is sent, so a keychain that cannot give or keep the id
            // ends the sign-in without contacting the cloud.
            body.insert(QStringLiteral("installationId"), co_await getOrCreateInstallationId());
            const DeviceInfo device = co_await m_devices.describeThisDevice();
            body.insert(QStringLiteral("platform"), device.platform);
            body.insert(QStringLiteral("deviceName"), device.deviceName);
        }
        const Exchange result = co_await exchange(m_client.post(path, body));
        if (result.failure) {
            co_return AuthError{messageFor(*result.failure)};
        }
        const std::optional<ApiResponse>& response = result.response;
        // Both tests are needed: bytes may have arrived without yielding any JSON data.
        const bool hasBody = !response->body.isEmpty() && !response->data.isNull();
        if (response->statusCode != rule.successStatus || (rule.needsBody && !hasBody)) {
            co_return AuthError{rule.otherSuccess};
        }
        co_return co_await saveAuthData(SignInReply::fromJson(response->data));
    } catch (const std::exception& error) {
        co_return errorState(error);
    }
}

// The signed-in state is returned only after all four writes have finished. A write that throws
// skips the rest and lands in the caller's handler, so call this inside a try block. No profile is
// looked up; the state says that one is still to be chosen.
QCoro::Task<AuthState> AuthRepository::saveAuthData(SignInReply reply)
{
    co_await m_storage.saveAccessToken(reply.accessToken);
    co_await m_storage.saveRefreshToken(reply.refreshToken);
    co_await m_storage.saveUserId(reply.userId);
    co_await m_storage.saveEmail(reply.email);
    co_return AuthenticatedNoProfile{reply.userId, reply.email};
}

// Takes a sign-in reply that pairing has already received, so no request is made. A reply without
// a user gets its own message; other reading errors are rethrown to the outer handler.
QCoro::Task<AuthState> AuthRepository::applyPairedSession(QJsonObject signIn)
{
    try {
        std::optional<SignInReply> reply;
        try {
            reply = SignInReply::fromJson(signIn);
        } catch (const SignInReplyError& error) {
            if (error.reason() != SignInReplyError::Reason::MissingUser) {
                throw;
            }
        }
        if (!reply) {
            co_return AuthError{QStringLiteral("Pairing response missing user information")};
        }
        co_return co_await saveAuthData(*reply);
    } catch (const std::exception& error) {
        co_return errorState(error);
    }
}

QCoro::Task<AuthState> AuthRepository::forgotPassword(QString email)
{
    try {
        QJsonObject body;
        body.insert(QStringLiteral("email"), email);
        co_await m_client.post(forgotPasswordPath, body);
    } catch (const ApiError& error) {
        // A 404 answers like a success, so the page never tells whether an account exists.
        // A 2xx whose body did not decode was still accepted.
        const std::optional<int> status = error.statusCode();
        // 404 and 204 lead to PasswordResetEmailSent; 500, 429 and a failure without a status lead
        // to an error.
        const bool accepted = status && (*status == 404 || (*status >= 200 && *status < 300));
        if (!accepted) {
            co_return AuthError{messageFor(error)};
        }
    } catch (const std::exception&) { }
    co_return PasswordResetEmailSent{};
}

QCoro::Task<AuthState> AuthRepository::resetPassword(QString newPassword, QString token)
{
    try {
        QJsonObject body;
        body.insert(QStringLiteral("token"), token);
        body.insert(QStringLiteral("newPassword"), newPassword);
        const Exchange result = co_await exchange(m_client.post(resetPasswordPath, body));
        if (result.failure) {
            const ApiError& failure = *result.failure;
            // A missing status does not equal 400, so a timeout or lost connection gets its text
            // from messageFor().
            co_return AuthError{failure.statusCode() == 400 ? resetRefusalMessage(failure) : messageFor(failure)};
        }
        if (result.response->statusCode != 200) {
            co_return AuthError{QStringLiteral("Failed to reset password")};
        }
        // The stored sign-in is removed once the password has changed, so the viewer has to sign
        // in again with the new one.
        co_await m_storage.clearAuthData();
        co_return PasswordResetSuccess{};
    } catch (const std::exception& error) {
        co_return errorState(error);
    }
}

// Works out the start-up state step by step: session, token renewal, user, profile, server
// connection. The first step that finds something missing decides the state, so the order matters;
// a profile without a server, for example, gives AuthenticatedNoServer.
QCoro::Task<AuthState> AuthRepository::checkAuthStatus()
{
    try {
        // Awaited apart from the tests: GCC 12 leaks a task awaited inside a condition.
        const bool hasSession = co_await m_storage.hasValidSession();
        if (!hasSession) {
            co_return Unauthenticated{};
        }
        const TokenRefreshOutcome refresh = co_await refreshTokenOutcome();
        // Only a refused renewal wipes the stored sign-in. With any other outcome the check
        // carries on from what is stored.
        if (refresh == TokenRefreshOutcome::authFailure) {
            co_await m_storage.clearAuthData();
            co_return Unauthenticated{};
        }
        const std::optional<QString> userId = co_await m_storage.getUserId();
        const std::optional<QString> email = co_await m_storage.getEmail();
        if (!userId || !email) {
            co_return Unauthenticated{};
        }
        const std::optional<QString> profileId = co_await m_storage.getProfileId();
        if (!profileId) {
            co_return AuthenticatedNoProfile{*userId, *email};
        }
        bool connected = co_await m_storage.isServerConnected();
        // The playlists are asked only when the flag is not set. A successful answer stores the
        // flag, so the next start skips this request.
        if (!connected) {
            connected = co_await hydrateServerConnectionFromPlaylists();
        }
        if (!connected) {
            const std::optional<QString> profileName = co_await m_storage.getProfileName();
            co_return AuthenticatedNoServer{*userId, *email, *profileId, profileName.value_or(QString())};
        }
        Authenticated state{*userId, *email, {}, {}};
        // Read after the renewal step, so the state carries the tokens storage holds at the end of
        // it.
        state.accessToken = co_await m_storage.getAccessToken();
        state.refreshToken = co_await m_storage.getRefreshToken();
        co_return state;
    } catch (const SecureStorageError& error) {
        // A locked keychain says nothing about the session: it stays for the next reading.
        qCWarning(lcAuth).noquote() << "Start-up session check could not read the keychain:" << error.message();
        co_return SessionUnreadable{};
    } catch (const std::exception& error) {
        qCWarning(lcAuth) << "Start-up session check failed:" << error.what();
        // The viewer counts as signed out for now, but nothing is cleared from storage on this
        // path.
        co_return Unauthenticated{};
    }
}

QCoro::Task<bool> AuthRepository::untilStorageAnswers()
{
    return m_storage.untilAnswering();
}

QCoro::Task<TokenRefreshOutcome> AuthRepository::refreshTokenOutcome()
{
    // The same renewal the REST client runs on its own; one piece of code serves both.
    co_return co_await m_client.refreshTokenInternal();
}

QCoro::Task<> AuthRepository::logout()
{
    try {
        // The REST client puts the stored token in the request's bearer header.
        const std::optional<QString> token = co_await m_storage.getAccessToken();
        // Without a stored token there is no cloud session to end, so no request is sent.
        if (token) {
            co_await m_client.post(logoutPath);
        }
    } catch (const std::exception&) {
        // The local sign-in ends whatever the cloud answered.
    }
    // Stands outside the try block: it runs even when the request failed, and its own failure
    // reaches the caller.
    co_await m_storage.clearAuthData();
}

// Lets overlapping callers share one reading. Without this, two sign-ins on a new device could
// both find no id and each make a different one.
QCoro::Task<QString> AuthRepository::getOrCreateInstallationId()
{
    if (m_installationIdInFlight) {
        // A copy of the future, because the first caller resets the member while this one is still
        // waiting.
        QFuture<QString> pending = *m_installationIdInFlight;
        co_return co_await pending;
    }
    QPromise<QString> promise;
    promise.start();
    // Set before the first await, so a call made while storage is being read already finds it.
    m_installationIdInFlight = promise.future();
    try {
        const QString id = co_await readOrMakeInstallationId();
        // Reset on success and on failure alike: a later call reads storage again instead of
        // getting an old result or error.
        m_installationIdInFlight.reset();
        promise.addResult(id);
        promise.finish();
        co_return id;
    } catch (...) {
        m_installationIdInFlight.reset();
        // Waiting callers receive the same exception as the first one.
        promise.setException(std::current_exception());
        promise.finish();
        throw;
    }
}

QCoro::Task<QString> AuthRepository::readOrMakeInstallationId()
{
    const std::optional<QString> stored = co_await m_storage.getInstallationId();
    if (stored) {
        co_return *stored;
    }
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Saved before it is returned: if the write throws, no caller gets an id that the next start
    // would not find.
    co_await m_storage.saveInstallationId(id);
    co_return id;
}

QCoro::Task<> AuthRepository::selectProfile(QString profileId, QString profileName, bool isKids)
{
    co_await m_storage.saveProfileId(profileId);
    co_await m_storage.saveProfileName(profileName);
    co_await m_storage.saveProfileIsKids(isKids);
}

// Once the id is gone, checkAuthStatus() answers AuthenticatedNoProfile, whatever else is stored.
QCoro::Task<> AuthRepository::clearProfileSelection()
{
    co_await m_storage.deleteProfileId();
    co_await m_storage.deleteProfileName();
}

// Sets the flag checkAuthStatus() reads before it turns to the playlists.
QCoro::Task<> AuthRepository::setServerConnected()
{
    co_await m_storage.saveServerConnected();
}

// Treats an account that has at least one playlist as connected and records that locally. An empty
// list, no playlists repository or any exception gives false, so start-up goes on to
// AuthenticatedNoServer instead of failing.
QCoro::Task<bool> AuthRepository::hydrateServerConnectionFromPlaylists()
{
    if (!m_playlists) {
        co_return false;
    }
    try {
        const QList<Playlist> playlists = co_await m_playlists->list();
        if (playlists.isEmpty()) {
            co_return false;
        }
        const auto active = std::find_if(
            playlists.begin(), playlists.end(), [](const Playlist& playlist) { return playlist.isActive; });
        // With playlists A and B where B is active this is B; with none active it is A. The list
        // is known not to be empty here.
        const QString activeId = active != playlists.end() ? active->id : playlists.first().id;
        co_await m_storage.saveActivePlaylistId(activeId);
        // Written after the playlist id, so the flag is not set when saving the id fails.
        co_await m_storage.saveServerConnected();
        co_return true;
    } catch (const std::exception& error) {
        qCDebug(lcAuth).noquote() << "Playlists bootstrap probe failed: " + QString::fromUtf8(error.what());
    }
    co_return false;
}
