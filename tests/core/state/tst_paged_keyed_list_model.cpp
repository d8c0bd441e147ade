// A paged keyed list over a page source that the test answers by hand: pages append
// in place, a second fetch while one runs is refused, a failed page is asked for again,
// and a restart or the model's end drops the page still on its way.

#include "held_pages.h"
#include "support/await.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace tavrin::test;

class PagedKeyedListModelTest : public QObject {
    Q_OBJECT

private slots:
    void pagesAppendAfterTheRowsAlreadyListed()
    {
        HeldPages pages;
        TitleModel model(pages.source());
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy loadingChanges(&model, &PagingListModel::loadingChanged);
        QSignalSpy atEndChanges(&model, &PagingListModel::atEndChanged);
        QVERIFY(model.canFetchMore({}));
        QVERIFY(pages.asked().isEmpty());

        // The tester, like a view, asks for more as soon as it sees the model, and again
        // whenever rows arrive.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(model.loading());
        QVERIFY(!model.canFetchMore({}));
        model.fetchMore({});
        QCOMPARE(pages.asked(), QList<int>{1});

        pages.answer(0, pageOf(QStringLiteral("a b c")));
        QVERIFY(waitUntil([&] { return !model.loading(); }));
        QCOMPARE(idsOf(model), QStringLiteral("a b c"));
        const QPersistentModelIndex first = model.index(0);
        const QPersistentModelIndex third = model.index(2);

        // As a page asks, through the meta-object without arguments.
        QVERIFY(QMetaObject::invokeMethod(&model, "fetchMore"));
        // The list shifted by one between the two pages: "c" comes again.
        pages.answer(1, pageOf(QStringLiteral("c d"), true));
        QVERIFY(waitUntil([&] { return !model.loading(); }));
        QCOMPARE(idsOf(model), QStringLiteral("a b c d"));
        QCOMPARE(pages.asked(), (QList<int>{1, 2}));
        QVERIFY(model.atEnd());
        QVERIFY(!model.canFetchMore({}));
        model.fetchMore({});
        QCOMPARE(pages.asked(), (QList<int>{1, 2}));

        QCOMPARE(first.data().toString(), QStringLiteral("a"));
        QCOMPARE(third.row(), 2);
        QCOMPARE(resets.size(), 0);
        QCOMPARE(inserts.size(), 2);
        QCOMPARE(inserts.last().at(1).toInt(), 3);
        QCOMPARE(inserts.last().at(2).toInt(), 3);
        QCOMPARE(loadingChanges.size(), 4);
        QCOMPARE(atEndChanges.size(), 1);
    }

    void aFailedPageIsAskedForAgain()
    {
        HeldPages pages;
        TitleModel model(pages.source());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy failures(&model, &PagingListModel::fetchFailed);

        model.fetchMore({});
        pages.answer(0, std::nullopt);
        QVERIFY(waitUntil([&] { return !model.loading(); }));
        QCOMPARE(failures.size(), 1);
        QCOMPARE(failures.first().first().toString(), QStringLiteral("The page is unavailable"));
        QVERIFY(!model.atEnd());
        QCOMPARE(model.rowCount(), 0);

        QVERIFY(model.canFetchMore({}));
        model.fetchMore({});
        pages.answer(1, pageOf(QStringLiteral("a")));
        QVERIFY(waitUntil([&] { return !model.loading(); }));
        QCOMPARE(pages.asked(), (QList<int>{1, 1}));
        QCOMPARE(idsOf(model), QStringLiteral("a"));
    }

    void aRestartDropsThePageOnItsWay()
    {
        HeldPages pages;
        TitleModel model(pages.source());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.fetchMore({});
        pages.answer(0, pageOf(QStringLiteral("a b"), true));
        QVERIFY(waitUntil([&] { return !model.loading(); }));
        QVERIFY(model.atEnd());

        model.restart();
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.atEnd());
        QVERIFY(model.loading());
        model.restart(); // new arguments again before the first page came
        QCOMPARE(pages.asked(), (QList<int>{1, 1, 1}));

        // Answered in the order asked, so the dropped page would land first.
        pages.answer(1, pageOf(QStringLiteral("x y"), true));
        pages.answer(2, pageOf(QStringLiteral("c")));
        QVERIFY(waitUntil([&] { return !model.loading(); }));
        QCOMPARE(idsOf(model), QStringLiteral("c"));
        QVERIFY(!model.atEnd());
    }

    void aPageArrivingAfterTheModelIsGoneTouchesNothing()
    {
        HeldPages pages;
        auto model = std::make_unique<TitleModel>(pages.source());
        model->fetchMore({});
        model.reset();
        pages.answer(0, pageOf(QStringLiteral("a")));
        QVERIFY(waitUntil([&] { return pages.delivered() == 1; }));
    }
};

QTEST_GUILESS_MAIN(PagedKeyedListModelTest)
#include "tst_paged_keyed_list_model.moc"
