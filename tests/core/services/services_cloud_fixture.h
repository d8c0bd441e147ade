#pragma once

// The REST client over the fake cloud, with an in-memory keychain and a back-off
// that does not sleep: what the services of this folder talk through in tests.

#include "core/api/api_client.h"
#include "core/storage/secure_storage_service.h"
#include "support/fake_cloud.h"
#include "support/memory_secure_store.h"
#include "support/test_clock.h"

#include <QTest>

namespace tavrin::test {

// The answers that count as a failed request for a service that swallows failures.
enum class Unanswered { NotFound, ConnectionDropped, EmptyBody };

inline void addUnansweredRows()
{
    QTest::addColumn<Unanswered>("unanswered");
    QTest::newRow("404") << Unanswered::NotFound;
    QTest::newRow("no connection") << Unanswered::ConnectionDropped;
    QTest::newRow("empty body") << Unanswered::EmptyBody;
}

inline FakeResponse unansweredResponse(Unanswered kind)
{
    switch (kind) {
    case Unanswered::NotFound:
        return FakeResponse::empty(404);
    case Unanswered::ConnectionDropped:
        return FakeResponse::drop();
    case Unanswered::EmptyBody:
        break;
    }
    return FakeResponse::empty(200);
}

struct CloudFixture {
    FakeCloud cloud;
    MemorySecureStore store;
    SecureStorageService storage{store};
    RecordingDelay delay;
    ApiClient client{storage, cloud.baseUrl(), delay};

    // The query of the only request made to `apiPath`, as "name=value" items in order.
    QStringList queryOf(const QByteArray& method, const QString& apiPath) const
    {
        const QList<RecordedRequest> sent = cloud.requestsTo(method, apiPath);
        if (sent.size() != 1) {
            return {QStringLiteral("requests made: %1").arg(sent.size())};
        }
        QStringList items;
        for (const auto& [name, value] : sent.first().query.queryItems(QUrl::FullyDecoded)) {
            items.append(name + u'=' + value);
        }
        return items;
    }
};

} // namespace tavrin::test

Q_DECLARE_METATYPE(tavrin::test::Unanswered)
