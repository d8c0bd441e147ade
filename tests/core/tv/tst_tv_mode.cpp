// The TV-layout decision: what start-up reads from the store, what switching the
// layout stores, on a desktop and on a detected TV, and how store failures end.

#include "core/storage/secure_storage_error.h"
#include "core/storage/secure_storage_keys.h"
#include "core/storage/secure_storage_service.h"
#include "core/tv/tv_mode.h"
#include "support/await.h"
#include "support/memory_secure_store.h"

#include <QSignalSpy>
#include <QTest>

using namespace tavrin::test;
namespace keys = SecureStorageKeys;

namespace {

TvMode::TvDetector detecting(bool isTv)
{
    return [isTv]() -> QCoro::Task<bool> { co_return isTv; };
}

// A store with optional stored texts for the two layout keys ("" leaves a key absent).
struct Stored {
    MemorySecureStore store;
    SecureStorageService service{store};

    Stored(const QString& forceTv = {}, const QString& preferMobile = {})
    {
        if (!forceTv.isEmpty()) {
            store.set(keys::forceTvLayout, forceTv);
        }
        if (!preferMobile.isEmpty()) {
            store.set(keys::preferMobileLayout, preferMobile);
        }
    }
};

} // namespace

class TvModeTest : public QObject {
    Q_OBJECT

private slots:
    void startupReadsTheStoredChoices_data()
    {
        QTest::addColumn<QString>("forceTv");
        QTest::addColumn<QString>("preferMobile");
        QTest::addColumn<bool>("detected");
        QTest::addColumn<bool>("isTv");
        QTest::newRow("fresh install") << ""
                                       << "" << false << false;
        QTest::newRow("forced") << "true"
                                << "" << false << true;
        QTest::newRow("only the exact text counts") << "TRUE"
                                                    << "" << false << false;
        QTest::newRow("forced, phone preferred") << "true"
                                                 << "true" << false << false;
        QTest::newRow("detected TV") << ""
                                     << "" << true << true;
        QTest::newRow("detected TV, phone preferred") << ""
                                                      << "true" << true << false;
    }
    void startupReadsTheStoredChoices()
    {
        QFETCH(QString, forceTv);
        QFETCH(QString, preferMobile);
        QFETCH(bool, detected);
        Stored stored(forceTv, preferMobile);
        TvMode mode(detecting(detected));

        await(mode.ensureInitialized(&stored.service));
        QVERIFY(mode.initialized());
        QTEST(mode.isTv(), "isTv");
        QCOMPARE(mode.autoTv(), detected);
        // Reading changes nothing in the store: no desktop locks the TV layout.
        QCOMPARE(stored.store.value(keys::preferMobileLayout),
            preferMobile.isEmpty() ? std::nullopt : std::optional(preferMobile));
    }

    void startupRunsOnce()
    {
        Stored stored;
        TvMode mode(detecting(false));
        await(mode.ensureInitialized(&stored.service));
        stored.store.set(keys::forceTvLayout, "true");
        await(mode.ensureInitialized(&stored.service));
        QVERIFY(!mode.isTv());
    }

    void anUnreadableStoreStartsWithoutTheChoices()
    {
        Stored stored("true");
        stored.store.failWith("no secret service");
        TvMode mode(detecting(false));
        await(mode.ensureInitialized(&stored.service));
        QVERIFY(mode.initialized());
        QVERIFY(!mode.isTv());
    }

    void switchingTheLayoutStoresTheChoicesAndAnnouncesIt_data()
    {
        QTest::addColumn<bool>("detected");
        QTest::addColumn<QString>("initialPreferMobile");
        QTest::addColumn<bool>("enable");
        QTest::addColumn<bool>("isTv");
        QTest::addColumn<QString>("storedForceTv"); // "" = not written
        QTest::addColumn<QString>("storedPreferMobile");
        QTest::newRow("desktop, on") << false << "" << true << true << "true"
                                     << "false";
        QTest::newRow("desktop, off") << false << "" << false << false << "false"
                                      << "";
        // A phone preference left by another platform's run is cleared by turning TV on.
        QTest::newRow("desktop with phone preferred, on") << false << "true" << true << true << "true"
                                                          << "false";
        // On a detected TV the choice is never forced: off prefers the phone layout over the detection.
        QTest::newRow("detected TV, on") << true << "true" << true << true << "false"
                                         << "false";
        QTest::newRow("detected TV, off") << true << "" << false << false << ""
                                          << "true";
    }
    void switchingTheLayoutStoresTheChoicesAndAnnouncesIt()
    {
        QFETCH(bool, detected);
        QFETCH(QString, initialPreferMobile);
        QFETCH(bool, enable);
        QFETCH(QString, storedForceTv);
        QFETCH(QString, storedPreferMobile);
        Stored stored({}, initialPreferMobile);
        TvMode mode(detecting(detected));
        await(mode.ensureInitialized(&stored.service));
        QSignalSpy changed(&mode, &TvMode::changed);

        await(mode.setTvLayoutEnabled(enable, &stored.service));
        QTEST(mode.isTv(), "isTv");
        QCOMPARE(changed.count(), 1);
        const auto asStored = [](const QString& text) { return text.isEmpty() ? std::nullopt : std::optional(text); };
        QCOMPARE(stored.store.value(keys::forceTvLayout), asStored(storedForceTv));
        QCOMPARE(stored.store.value(keys::preferMobileLayout),
            asStored(storedPreferMobile.isEmpty() ? initialPreferMobile : storedPreferMobile));
    }

    void aFailedSwitchKeepsTheNewFlagsButAnnouncesNothing()
    {
        Stored stored({}, "true");
        TvMode mode(detecting(false));
        await(mode.ensureInitialized(&stored.service));
        QSignalSpy changed(&mode, &TvMode::changed);
        stored.store.failWith("locked");

        QVERIFY_THROWS_EXCEPTION(SecureStorageError, await(mode.setTvLayoutEnabled(true, &stored.service)));
        // The first flag changed before its write failed; the second was never reached.
        QVERIFY(!mode.preferMobile());
        QVERIFY(!mode.forceTv());
        QCOMPARE(changed.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TvModeTest)
#include "tst_tv_mode.moc"
