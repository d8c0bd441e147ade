/*
 * Checks ParentalLockService against an in-memory store: when it blocks, how a PIN is stored and
 * compared, and what clearing leaves behind. The service keeps its state in three text entries,
 * the kids flag, the lock flag and the PIN, so the tests set or read those entries directly. The
 * store also records the calls it receives, which lets the tests check their order.
 */
#include "core/storage/secure_storage_service.h"
#include "features/parental/parental_lock_service.h"
#include "support/await.h"
#include "support/memory_secure_store.h"

#include <QTest>

using tavrin::test::await;
using tavrin::test::MemorySecureStore;

class ParentalLockServiceTest : public QObject {
    Q_OBJECT

private slots:
    void blocksOnlyAKidsProfileWithTheLockOnAndAPin_data()
    {
        QTest::addColumn<QString>("isKids");
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<QString>("pin"); // "-" for none stored
        QTest::addColumn<bool>("blocks");
        // The expected reads show that shouldBlock stops at the first answer that rules blocking
        // out. With the kids flag "false" it reads one entry, with the lock off two, and the PIN
        // is read last.
        QTest::addColumn<QStringList>("reads");
        const QStringList all{"read:profile_is_kids", "read:parental_lock_enabled", "read:parental_lock_pin"};
        QTest::newRow("all three") << "true"
                                   << "true"
                                   << "1234" << true << all;
        QTest::newRow("not a kids profile") << "false"
                                            << "true"
                                            << "1234" << false << all.mid(0, 1);
        QTest::newRow("lock off") << "true"
                                  << "false"
                                  << "1234" << false << all.mid(0, 2);
        QTest::newRow("no PIN") << "true"
                                << "true"
                                << "-" << false << all;
        QTest::newRow("empty PIN") << "true"
                                   << "true"
                                   << "" << false << all;
        // The flag is compared as exact text, so "TRUE" counts as off and the PIN is not read.
        QTest::newRow("flag not exactly true") << "true"
                                               << "TRUE"
                                               << "1234" << false << all.mid(0, 2);
    }
    void blocksOnlyAKidsProfileWithTheLockOnAndAPin()
    {
        QFETCH(QString, isKids);
        QFETCH(QString, enabled);
        QFETCH(QString, pin);
        MemorySecureStore store;
        store.set("profile_is_kids", isKids);
        store.set("parental_lock_enabled", enabled);
        // Keeps a PIN that was never stored apart from one stored as empty text. Neither blocks.
        if (pin != "-") {
            store.set("parental_lock_pin", pin);
        }
        SecureStorageService storage(store);
        ParentalLockService lock(storage);

        QTEST(await(lock.shouldBlock()), "blocks");
        // The set calls above are not among the recorded calls, so the list holds just what
        // shouldBlock did.
        QTEST(store.calls(), "reads");
    }

    void storesThePinTrimmedAndComparesTrimmed()
    {
        MemorySecureStore store;
        SecureStorageService storage(store);
        ParentalLockService lock(storage);

        await(lock.setPin("  4321 "));
        QCOMPARE(store.value("parental_lock_pin"), "4321");
        QVERIFY(!store.contains("parental_lock_enabled")); // setting a PIN leaves the flag alone
        QVERIFY(await(lock.hasPin()));
        // Both sides are trimmed: "  4321 " is stored as "4321", and "4321 " matches it.
        QVERIFY(await(lock.verifyPin("4321 ")));
        QVERIFY(!await(lock.verifyPin("1234")));
        // The beginning of the PIN is not enough.
        QVERIFY(!await(lock.verifyPin("432")));
    }

    void withoutAPinNothingVerifies()
    {
        MemorySecureStore store;
        SecureStorageService storage(store);
        ParentalLockService lock(storage);
        QVERIFY(!await(lock.verifyPin("")));

        await(lock.setPin("   ")); // stores the empty text
        QVERIFY(!await(lock.hasPin()));
        // The stored text and the entered text are both empty here, yet they must not match, since
        // an empty PIN counts as none.
        QVERIFY(!await(lock.verifyPin("")));
        QVERIFY(!await(lock.verifyPin("  ")));
    }

    void clearingDeletesThePinThenTurnsTheLockOff()
    {
        MemorySecureStore store;
        store.set("parental_lock_pin", "1234");
        store.set("parental_lock_enabled", "true");
        SecureStorageService storage(store);
        ParentalLockService lock(storage);

        await(lock.clearPin());
        // The order matters if clearing stops halfway: a lock flag still on without a PIN does not
        // block, as the "no PIN" row shows.
        QCOMPARE(store.calls(), QStringList({"remove:parental_lock_pin", "write:parental_lock_enabled"}));
        QCOMPARE(store.value("parental_lock_enabled"), "false");
        QVERIFY(!await(lock.hasPin()));
        QVERIFY(!await(lock.isEnabled()));

        // The flag can be turned on without a PIN, so isEnabled alone does not mean that anything
        // is blocked.
        await(lock.setEnabled(true));
        QVERIFY(await(lock.isEnabled()));
    }
};

QTEST_GUILESS_MAIN(ParentalLockServiceTest)
#include "tst_parental_lock_service.moc"
