#pragma once

// The catalogue repository and the sync service over a real REST client talking to
// the fake cloud, with a test clock and recorded waits, for a signed-in viewer whose
// profile "p1" is selected.

#include "core/api/api_client.h"
#include "core/api/api_error.h"
#include "core/content/cloud_content_sync_service.h"
#include "core/content/content_repository_impl.h"
#include "core/storage/secure_storage_keys.h"
#include "core/storage/secure_storage_service.h"
#include "support/await.h"
#include "support/fake_cloud.h"
#include "support/memory_secure_store.h"
#include "support/test_clock.h"

#include <QJsonArray>
#include <QJsonObject>
#include <optional>

namespace tavrin::test {

struct ContentFixture {
    FakeCloud cloud;
    MemorySecureStore store;
    SecureStorageService storage{store};
    RecordingDelay apiDelay;
    ApiClient api{storage, cloud.baseUrl(), apiDelay};
    TestClock clock;
    RecordingDelay syncDelay{&clock};
    CloudContentSyncService sync{api, storage, syncDelay};
    ContentRepositoryImpl repository{sync, api, clock};

    explicit ContentFixture(std::optional<QString> profileId = QStringLiteral("p1"))
    {
        store.set(SecureStorageKeys::accessToken, QStringLiteral("token-1"));
        if (profileId) {
            selectProfile(*profileId);
        }
    }

    void selectProfile(const QString& profileId) { store.set(SecureStorageKeys::profileId, profileId); }
};

// The failure a task ended with, or none when it succeeded.
template <typename Failure, typename T> std::optional<Failure> failureOf(QCoro::Task<T> task)
{
    try {
        await(std::move(task));
    } catch (const Failure& failure) {
        return failure;
    }
    return std::nullopt;
}

// `{"data": [...]}`, the shape of the cloud's list answers.
inline FakeResponse dataAnswer(const QJsonValue& data, int status = 200)
{
    return FakeResponse::json(QJsonObject{{QStringLiteral("data"), data}}, status);
}

inline QJsonObject record(const QString& id, const QString& name = {})
{
    QJsonObject object{{QStringLiteral("id"), id}};
    if (!name.isEmpty()) {
        object.insert(QStringLiteral("name"), name);
    }
    return object;
}

} // namespace tavrin::test
