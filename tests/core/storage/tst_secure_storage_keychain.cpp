// The typed store over the real secret service that scripts/test.sh starts. Without
// one this test fails: a keychain that silently does not work is what it exists to catch.

#include "core/storage/secure_storage_service.h"
#include "core/storage/secure_store_adapter.h"
#include "support/await.h"

#include <QTest>
#include <QUuid>

using namespace tavrin::test;

class SecureStorageKeychainTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Items of a service of their own, so runs never see each other's values.
        m_service = QStringLiteral("tavrin-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    }

    // Runs after each test function, also after a failed one, and reaches its entries through the
    // same service name. clearAuthData leaves the installation id and the locale in place, so
    // these two are removed by key; otherwise each run would leave entries behind in the keychain.
    void cleanup()
    {
        SecureStoreAdapter adapter(m_service);
        SecureStorageService storage(adapter);
        await(storage.clearAuthData());
        await(adapter.remove(QStringLiteral("installation_id")));
        await(adapter.remove(QStringLiteral("locale_code")));
    }

    void twoServicesOverTheKeychainShareTheirValues()
    {
        // The two sides have nothing in common but the service name, so a value saved by one and
        // read by the other must have passed through the keychain.
        SecureStoreAdapter firstAdapter(m_service);
        SecureStoreAdapter secondAdapter(m_service);
        SecureStorageService first(firstAdapter);
        SecureStorageService second(secondAdapter);

        await(first.saveAccessToken(QStringLiteral("token-1")));
        await(first.saveUserId(QStringLiteral("user-1")));
        await(first.saveLocaleCode(QStringLiteral("ar ✓ العربية")));
        await(first.saveInstallationId(QStringLiteral("install-1")));
        QCOMPARE(await(second.getAccessToken()), QString("token-1"));
        QCOMPARE(await(second.getLocaleCode()), QString("ar ✓ العربية"));
        QVERIFY(await(second.hasValidSession()));

        // The other direction: first saved token-1 itself, yet has to read token-2, so it may not
        // answer from a remembered value.
        await(second.saveAccessToken(QStringLiteral("token-2")));
        QCOMPARE(await(first.getAccessToken()), QString("token-2"));

        await(second.clearAuthData());
        QVERIFY(!await(first.getAccessToken()).has_value());
        QVERIFY(!await(first.hasValidSession()));
        QCOMPARE(await(first.getInstallationId()), QString("install-1"));
    }

    void theEmptyTextIsStoredAndDistinctFromAbsent()
    {
        SecureStoreAdapter adapter(m_service);
        SecureStorageService storage(adapter);

        QVERIFY(!await(storage.getEmail()).has_value());
        await(storage.saveEmail(QString()));
        // A null QString equals an empty one, so the comparison below cannot tell whether anything
        // was stored; has_value() is what separates empty from absent.
        const std::optional<QString> email = await(storage.getEmail());
        QVERIFY(email.has_value());
        QCOMPARE(*email, QString());
    }

    void deletingAnAbsentKeyIsNotAnError()
    {
        SecureStoreAdapter adapter(m_service);
        SecureStorageService storage(adapter);
        // Nothing was stored yet at this point, and the last delete below follows one that already
        // removed the entry: both have to pass without throwing.
        await(storage.deleteProfileId());
        await(storage.saveProfileId(QStringLiteral("p1")));
        await(storage.deleteProfileId());
        await(storage.deleteProfileId());
        QVERIFY(!await(storage.hasSelectedProfile()));
    }

private:
    // Chosen anew by init() for each test function and used again by cleanup().
    QString m_service;
};

QTEST_GUILESS_MAIN(SecureStorageKeychainTest)
#include "tst_secure_storage_keychain.moc"
