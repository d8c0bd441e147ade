/*
 * Checks how HomeExperienceCubit keeps the choice between the browse and workspace forms, over an
 * in-memory secure store. The stored choice is read after construction, so the tests either wait
 * for that read or act before it on purpose. The store's call log shows when it has been read and
 * whether anything was written.
 */
#include "core/storage/secure_storage_service.h"
#include "features/home/presentation/home_experience_cubit.h"
#include "support/await.h"
#include "support/memory_secure_store.h"

#include <QSignalSpy>
#include <QTest>

using namespace tavrin::test;

class HomeExperienceCubitTest : public QObject {
    Q_OBJECT

private slots:
    void restoresTheStoredChoiceAfterConstruction_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("workspace");
        QTest::newRow("nothing stored") << QVariant() << false;
        QTest::newRow("workspace") << QVariant("workspace") << true;
        // The match is case-sensitive: "Workspace" is not recognised and gives the browse form.
        QTest::newRow("capitalised") << QVariant("Workspace") << false;
        QTest::newRow("browse") << QVariant("browse") << false;
    }

    void restoresTheStoredChoiceAfterConstruction()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, workspace);
        MemorySecureStore store;
        if (stored.isValid()) {
            store.set("home_experience_mode", stored.toString());
        }
        SecureStorageService storage(store);
        HomeExperienceCubit cubit(storage);
        // The spy is attached before the event loop runs, so the signal cannot be missed. It is
        // expected in every case, even where the value stays false.
        QSignalSpy published(&cubit, &HomeExperienceCubit::workspaceChanged);

        QCOMPARE(cubit.workspace(), false); // nothing read inside the constructor
        QVERIFY(store.calls().isEmpty());
        QVERIFY(published.wait(2000));
        QCOMPARE(cubit.workspace(), workspace);
    }

    void togglesShowAtOnceAndAreStored()
    {
        MemorySecureStore store;
        SecureStorageService storage(store);
        HomeExperienceCubit cubit(storage);
        // Waits for the initial read, then a little longer for its result to be applied, so that
        // it cannot mix with the toggles below.
        QVERIFY(waitUntil([&] { return store.calls().contains("read:home_experience_mode"); }));
        QTest::qWait(10);

        await(cubit.toggleBrowseWorkspace());
        QCOMPARE(cubit.workspace(), true);
        QCOMPARE(store.value("home_experience_mode"), std::optional<QString>("workspace"));
        await(cubit.toggleBrowseWorkspace());
        QCOMPARE(cubit.workspace(), false);
        QCOMPARE(store.value("home_experience_mode"), std::optional<QString>("browse"));

        const auto callsBefore = store.calls().size();
        QSignalSpy published(&cubit, &HomeExperienceCubit::workspaceChanged);
        // Setting the form already shown neither signals nor touches the store.
        await(cubit.setWorkspace(false));
        QCOMPARE(published.count(), 0);
        QCOMPARE(store.calls().size(), callsBefore);
    }

    void aChoiceMadeBeforeTheStoredOneArrivesWins()
    {
        MemorySecureStore store;
        store.set("home_experience_mode", "workspace");
        SecureStorageService storage(store);
        HomeExperienceCubit cubit(storage);
        cubit.toggle(); // before the stored choice is read
        QCOMPARE(cubit.workspace(), true);
        // The second toggle returns to false, the opposite of the stored "workspace", so a late
        // read that overrode the choice would be noticed.
        cubit.toggle();
        QVERIFY(waitUntil([&] { return store.calls().contains("read:home_experience_mode"); }));
        QTest::qWait(10);
        QCOMPARE(cubit.workspace(), false);
        QCOMPARE(store.value("home_experience_mode"), std::optional<QString>("browse"));
    }

    void aFailedWriteKeepsTheNewFormForTheRun()
    {
        MemorySecureStore store;
        SecureStorageService storage(store);
        HomeExperienceCubit cubit(storage);
        QVERIFY(waitUntil([&] { return store.calls().contains("read:home_experience_mode"); }));
        QTest::qWait(10);
        // Failing starts after the initial read, so it is the write that is hit.
        store.failWith(QString("keychain locked"));
        cubit.toggle();
        QCOMPARE(cubit.workspace(), true);
        // Gives the failed write time to finish, to show that the form is not rolled back
        // afterwards.
        QTest::qWait(10);
        QCOMPARE(cubit.workspace(), true);
    }
};

QTEST_GUILESS_MAIN(HomeExperienceCubitTest)
#include "tst_home_experience_cubit.moc"
