/*
 * Checks two refresh notifiers: a raise adds one to a generation counter and then calls the
 * connected slots directly, so a listener that reads the counter already sees the new value.
 * Raising one notifier leaves the counter and listeners of the other alone, and the catalog
 * counter can also be read by name through Qt's property system.
 */
#include "core/content/catalog_refresh_notifier.h"
#include "core/content/watch_progress_refresh_notifier.h"

#include <QTest>

class ChangeNotifiersTest : public QObject {
    Q_OBJECT

private slots:
    void eachRaiseGrowsTheGenerationBeforeListenersRun()
    {
        CatalogRefreshNotifier catalog;
        WatchProgressRefreshNotifier progress;
        QList<int> seen;
        // Reads the counter inside the slot, not after the raise: a signal emitted before the
        // increment would record 0, 1 instead of 1, 2.
        connect(&catalog, &CatalogRefreshNotifier::generationChanged, this, [&] { seen.append(catalog.generation()); });
        int progressCalls = 0;
        connect(&progress, &WatchProgressRefreshNotifier::generationChanged, this, [&] { ++progressCalls; });

        QCOMPARE(catalog.generation(), 0);
        catalog.notifyCatalogReloaded();
        catalog.notifyCatalogReloaded();
        QCOMPARE(seen, (QList<int>{1, 2})); // called synchronously, once per raise
        QCOMPARE(progress.generation(), 0); // the two notifiers are independent
        QCOMPARE(progressCalls, 0);

        progress.notifyProgressChanged();
        QCOMPARE(progress.generation(), 1);
        QCOMPARE(progressCalls, 1);
        QCOMPARE(catalog.generation(), 2);
    }

    void generationIsReadableAsAProperty()
    {
        CatalogRefreshNotifier catalog;
        catalog.notifyCatalogReloaded();
        QCOMPARE(catalog.property("generation").toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(ChangeNotifiersTest)
#include "tst_change_notifiers.moc"
