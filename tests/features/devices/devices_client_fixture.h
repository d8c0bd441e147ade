#pragma once

#include "core/api/api_client.h"
#include "core/storage/secure_storage_service.h"
#include "features/devices/data/device_repository.h"
#include "support/fake_cloud.h"
#include "support/memory_secure_store.h"
#include "support/test_clock.h"

#include <QJsonObject>

// The real REST client and devices repository, signed in, over the fake cloud, with
// the clock in the test's hands; this installation's id is "inst-here".
struct DevicesClientFixture {
    tavrin::test::FakeCloud cloud;
    tavrin::test::MemorySecureStore store;
    tavrin::test::TestClock clock{QDateTime(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC)};
    SecureStorageService storage{store, clock};
    tavrin::test::RecordingDelay delay{&clock};
    ApiClient api{storage, cloud.baseUrl(), delay};
    DeviceRepository repository{api, clock};

    DevicesClientFixture()
    {
        store.set(QStringLiteral("access_token"), QStringLiteral("token"));
        store.set(QStringLiteral("installation_id"), QStringLiteral("inst-here"));
    }

    // A device object as the cloud sends it, added `ageDays` before the clock.
    QJsonObject device(const QString& id, const QString& installationId, const QString& name, const QString& platform,
        int ageDays = 40) const
    {
        const QString created = clock.now().addDays(-ageDays).toString(Qt::ISODateWithMs);
        return QJsonObject{{"id", id}, {"installationId", installationId}, {"name", name}, {"platform", platform},
            {"lastActiveAt", created}, {"createdAt", created}};
    }
};
