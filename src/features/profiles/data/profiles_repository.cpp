/*
 * Turns profile calls into HTTP requests on the shared client and the replies into profiles or PIN
 * results. Listing and creating go through send(), which rewrites a client error as a
 * ProfilesException, then a status check, then readReply(), which does the same for a reply that
 * does not convert. Deleting and PIN checking await the client directly, because some statuses
 * mean something else to them. The object keeps no state of its own besides the client reference,
 * which must outlive every running call.
 */
#include "features/profiles/data/profiles_repository.h"

#include "core/api/api_client.h"
#include "core/api/api_url.h"
#include "core/api/cloud_answer.h"
#include "features/profiles/data/profiles_exception.h"

#include <QJsonArray>

namespace {

const QString profilesPath = QStringLiteral("/profiles");
const QString profileNotFound = QStringLiteral("Profile not found");

// Only the id is encoded; the suffix is appended as given and so brings its own slash: id "p1"
// with "/verify-pin" gives "/profiles/p1/verify-pin".
QString profilePath(const QString& profileId, const QString& suffix = {})
{
    return profilesPath + QLatin1Char('/') + encodePathSegment(profileId) + suffix;
}

// The exception of a failed profile request.
ProfilesException exceptionFor(const ApiError& error)
{
    const std::optional<int> status = error.statusCode();
    // With no status there is no error body to read, so the text depends on the kind of failure
    // alone.
    if (!status) {
        if (error.isTimeout()) {
            return ProfilesException(
                QStringLiteral("Connection timeout. Please check your internet."), QStringLiteral("TIMEOUT"));
        }
        if (error.kind() == ApiError::Kind::ConnectionError) {
            return ProfilesException(QStringLiteral("No internet connection."), QStringLiteral("CONNECTION_ERROR"));
        }
        return ProfilesException(QStringLiteral("An unexpected error occurred"), QStringLiteral("UNKNOWN"));
    }
    const CloudAnswer::ErrorBody body(error);
    // Used only by the cases that pass on the cloud's own wording; 401, 404 and 429 keep their
    // fixed texts whatever the body says.
    const QString message = body.message().value_or(QStringLiteral("An error occurred"));
    switch (*status) {
    case 401:
        return ProfilesException(QStringLiteral("Unauthorized"), QStringLiteral("UNAUTHORIZED"));
    case 403:
        // The one case that forwards the cloud's own error code, so callers can tell one refusal
        // from another.
        return ProfilesException(message, body.errorCode());
    case 404:
        return ProfilesException(QStringLiteral("Not found"), QStringLiteral("NOT_FOUND"));
    case 422:
        return ProfilesException(message, QStringLiteral("VALIDATION_ERROR"));
    case 429:
        return ProfilesException(
            QStringLiteral("Too many requests. Please try again later."), QStringLiteral("RATE_LIMIT_EXCEEDED"));
    default:
        return ProfilesException(message);
    }
}

// Awaits a request; a failed request fails with its ProfilesException.
QCoro::Task<ApiResponse> send(QCoro::Task<ApiResponse> request)
{
    // The await has to sit inside the try, since the client's error surfaces when the task is
    // awaited.
    try {
        co_return co_await std::move(request);
    } catch (const ApiError& error) {
        throw exceptionFor(error);
    }
}

// Reads a reply; a reply that does not convert fails with the text of that failure.
template <typename Read> auto readReply(Read read)
{
    try {
        return read();
    } catch (const std::exception& error) {
        // A ProfilesException thrown inside read() also lands here and is rebuilt with the same
        // text but without an error code.
        throw ProfilesException(QString::fromUtf8(error.what()));
    }
}

} // namespace

ProfilesRepository::ProfilesRepository(ApiClient& client)
    : m_client(client)
{ }

QCoro::Task<QList<Profile>> ProfilesRepository::getProfiles()
{
    const ApiResponse response = co_await send(m_client.get(profilesPath));
    // Reached when the client returned normally, so any status other than 200 still counts as a
    // failure here.
    if (response.statusCode != 200) {
        throw ProfilesException(QStringLiteral("Failed to fetch profiles"));
    }
    // The lambda borrows the response by reference, which holds because readReply() runs it at
    // once, before this coroutine ends.
    co_return readReply([&] {
        if (!response.data.isArray()) {
            throw ProfilesException(QStringLiteral("Profiles reply is not a JSON array"));
        }
        QList<Profile> profiles;
        for (const QJsonValue& element : response.data.toArray()) {
            profiles.append(Profile::fromJson(element));
        }
        return profiles;
    });
}

QCoro::Task<Profile> ProfilesRepository::createProfile(CreateProfileRequest request)
{
    const ApiResponse response = co_await send(m_client.post(profilesPath, request.toJson()));
    if (response.statusCode != 201) {
        throw ProfilesException(QStringLiteral("Failed to create profile"));
    }
    co_return readReply([&] { return Profile::fromJson(response.data); });
}

QCoro::Task<> ProfilesRepository::deleteProfile(QString profileId)
{
    // An empty id would address "/profiles/", not a single profile, so it is answered without a
    // request.
    if (profileId.isEmpty()) {
        throw ProfilesException(profileNotFound);
    }
    std::optional<ApiResponse> response;
    try {
        // Not awaited through send(), which would replace the ApiError and lose the status that
        // the handler below tests.
        response = co_await m_client.deleteResource(profilePath(profileId));
    } catch (const ApiError& error) {
        // An error without a status compares unequal to any number, so timeouts and lost
        // connections fall through to exceptionFor().
        if (error.statusCode() == 404) {
            throw ProfilesException(profileNotFound);
        }
        if (error.statusCode() == 400) {
            throw ProfilesException(
                CloudAnswer::ErrorBody(error).message().value_or(QStringLiteral("Cannot delete profile")));
        }
        throw exceptionFor(error);
    }
    // The response is always set here, as every path through the handler above throws.
    if (response->statusCode != 200 && response->statusCode != 204) {
        throw ProfilesException(QStringLiteral("Failed to delete profile"));
    }
}

QCoro::Task<PinVerificationResult> ProfilesRepository::verifyPin(QString profileId, QString pin)
{
    const PinVerificationResult incorrect = PinVerificationResult::failure(QStringLiteral("Incorrect PIN"));
    const PinVerificationResult unverified = PinVerificationResult::failure(QStringLiteral("Failed to verify PIN"));
    if (profileId.isEmpty()) {
        co_return PinVerificationResult::failure(profileNotFound);
    }
    std::optional<ApiResponse> response;
    try {
        QJsonObject body;
        body.insert(QStringLiteral("pin"), pin);
        response = co_await m_client.post(profilePath(profileId, QStringLiteral("/verify-pin")), body);
    } catch (const ApiError& error) {
        // For this endpoint 401 means a wrong PIN, not the lost authorisation that exceptionFor()
        // reports for it.
        if (error.statusCode() == 401) {
            co_return incorrect;
        }
        // Every other client error, a timeout included, ends as a failed result, so an unreachable
        // cloud never lets a PIN pass.
        co_return error.statusCode() == 404 ? PinVerificationResult::failure(profileNotFound) : unverified;
    } catch (const std::exception&) {
        co_return unverified;
    }
    co_return PinVerificationResult::fromAnswer(response->data);
}
