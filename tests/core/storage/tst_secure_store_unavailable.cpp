// With no secret service to talk to, the keychain store must fail with a clear
// "unavailable" error, never store anything elsewhere. tests.cmake points this test
// at a D-Bus address where nothing listens.

#include "core/storage/secure_storage_error.h"
#include "core/storage/secure_store_adapter.h"
#include "support/await.h"

#include <QTest>

using namespace tavrin::test;

class SecureStoreUnavailableTest : public QObject {
    Q_OBJECT

private slots:
    void everyOperationFailsAsUnavailable()
    {
        SecureStoreAdapter adapter(QStringLiteral("tavrin-test-unavailable"));
        const auto expectUnavailable = [](auto task) {
            try {
                await(std::move(task));
            } catch (const SecureStorageError& error) {
                return error.isUnavailable() && error.message().startsWith("Secure storage unavailable");
            }
            return false;
        };
        QVERIFY(expectUnavailable(adapter.write(QStringLiteral("access_token"), QStringLiteral("secret"))));
        QVERIFY(expectUnavailable(adapter.read(QStringLiteral("access_token"))));
        QVERIFY(expectUnavailable(adapter.remove(QStringLiteral("access_token"))));
    }
};

QTEST_GUILESS_MAIN(SecureStoreUnavailableTest)
#include "tst_secure_store_unavailable.moc"
