#pragma once

// A REST client wired to the fake cloud, an in-memory keychain and a back-off that
// records its waits instead of sleeping.

#include "core/api/api_client.h"
#include "core/api/api_error.h"
#include "core/storage/secure_storage_keys.h"
#include "core/storage/secure_storage_service.h"
#include "support/await.h"
#include "support/fake_cloud.h"
#include "support/memory_secure_store.h"
#include "support/test_clock.h"

#include <QJsonObject>
#include <optional>

namespace tavrin::test {

struct ApiFixture {
    FakeCloud cloud;
    MemorySecureStore store;
    SecureStorageService storage{store};
    RecordingDelay delay;
    ApiClient client{storage, cloud.baseUrl(), delay};

    void signIn(const QString& accessToken = QStringLiteral("old-token"),
        const QString& refreshToken = QStringLiteral("refresh-1"))
    {
        store.set(SecureStorageKeys::accessToken, accessToken);
        store.set(SecureStorageKeys::refreshToken, refreshToken);
        store.set(SecureStorageKeys::userId, QStringLiteral("user-1"));
        store.set(SecureStorageKeys::profileId, QStringLiteral("profile-1"));
        store.set(SecureStorageKeys::installationId, QStringLiteral("install-1"));
    }
};

// The error a task failed with, or none when it succeeded.
template <typename T> std::optional<ApiError> failureOf(QCoro::Task<T> task)
{
    try {
        await(std::move(task));
    } catch (const ApiError& error) {
        return error;
    }
    return std::nullopt;
}

inline QJsonObject idAnswer(const QString& id)
{
    return QJsonObject{{QStringLiteral("id"), id}};
}

} // namespace tavrin::test
