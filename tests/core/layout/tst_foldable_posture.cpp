// The player's fold split-mode preference: reading the stored word and storing a choice.

#include "core/layout/foldable_posture.h"
#include "core/storage/secure_storage_error.h"
#include "core/storage/secure_storage_keys.h"
#include "core/storage/secure_storage_service.h"
#include "support/await.h"
#include "support/memory_secure_store.h"

#include <QSignalSpy>
#include <QTest>

using namespace tavrin::test;
namespace keys = SecureStorageKeys;

class FoldablePostureTest : public QObject {
    Q_OBJECT

private slots:
    // Words are matched exactly and in lower case. Anything else, including "ON" and an absent
    // key, must end as Auto rather than keep the earlier mode.
    void hydrateReadsTheStoredWord_data()
    {
        QTest::addColumn<QString>("stored"); // "" leaves the key absent
        QTest::addColumn<FoldPlayerSplitMode>("mode");
        QTest::newRow("absent") << "" << FoldPlayerSplitMode::Auto;
        QTest::newRow("on") << "on" << FoldPlayerSplitMode::On;
        QTest::newRow("off") << "off" << FoldPlayerSplitMode::Off;
        QTest::newRow("auto") << "auto" << FoldPlayerSplitMode::Auto;
        QTest::newRow("capitals") << "ON" << FoldPlayerSplitMode::Auto;
        QTest::newRow("unknown") << "sideways" << FoldPlayerSplitMode::Auto;
    }
    void hydrateReadsTheStoredWord()
    {
        QFETCH(QString, stored);
        QFETCH(FoldPlayerSplitMode, mode);
        FoldablePosture posture;
        {
            // The mode starts from another value, so reading must change it.
            MemorySecureStore scratch;
            SecureStorageService scratchService(scratch);
            // The starting mode differs from the expected one in each row: Off when On is
            // expected, and On when Off or Auto is. Starting from Auto would let the rows that
            // fall back to Auto pass even if reading did nothing.
            const auto other = mode == FoldPlayerSplitMode::On ? FoldPlayerSplitMode::Off : FoldPlayerSplitMode::On;
            // This goes to a scratch store, so the word it writes cannot turn up in the store read
            // below, where the "absent" row needs an empty key. Waiting here also finishes the
            // write before the scratch objects go away.
            await(posture.persistSplitMode(&scratchService, other));
        }
        MemorySecureStore store;
        SecureStorageService service(store);
        if (!stored.isEmpty()) {
            store.set(keys::playbackFoldSplitMode, stored);
        }

        await(posture.hydrateFromStorage(&service));
        QCOMPARE(posture.splitMode(), mode);
    }

    void persistSetsTheModeThenStoresIt()
    {
        MemorySecureStore store;
        SecureStorageService service(store);
        FoldablePosture posture;
        // Puts the mode at a known value before the spy exists, so the next call is a real change
        // and counts as exactly one signal.
        await(posture.persistSplitMode(&service, FoldPlayerSplitMode::Auto));
        QSignalSpy changed(&posture, &FoldablePosture::splitModeChanged);

        await(posture.persistSplitMode(&service, FoldPlayerSplitMode::On));
        QCOMPARE(store.value(keys::playbackFoldSplitMode), QStringLiteral("on"));
        QCOMPARE(changed.count(), 1);

        // A failed write leaves the new mode in place and reaches the caller.
        store.failWith("locked");
        // The mode is changed before the write is tried, so Off is in place although the write
        // throws. A caller that catches the error must not assume the old mode came back.
        QVERIFY_THROWS_EXCEPTION(
            SecureStorageError, await(posture.persistSplitMode(&service, FoldPlayerSplitMode::Off)));
        QCOMPARE(posture.splitMode(), FoldPlayerSplitMode::Off);
        // The function is static and cannot see the mode of this object; it is expected to answer
        // false here.
        QVERIFY(!FoldablePosture::shouldUseTabletopSplit());
    }
};

QTEST_GUILESS_MAIN(FoldablePostureTest)
#include "tst_foldable_posture.moc"
