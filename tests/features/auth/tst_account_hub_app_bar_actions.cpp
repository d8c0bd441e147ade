// The content pages' account buttons: settings and switch profile on phones only, and
// what each one does.

#include "features/auth/presentation/widgets/account_hub_app_bar_actions.h"
#include "support/recording_navigator.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace tavrin::test;

namespace {

// Collects the action ids in row order, so a comparison with the result checks the order of the
// buttons as well as which ones are there.
QStringList idsOf(const ActionListModel& model)
{
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row) {
        ids.append(model.data(model.index(row), ActionListModel::ActionIdRole).toString());
    }
    return ids;
}

} // namespace

class TestAccountHubAppBarActions : public QObject {
    Q_OBJECT

private slots:
    // Only the row with both flags false offers buttons; either flag alone is enough to empty the
    // list.
    void offeredByLayout_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("phone") << false << false << QStringList{u"settings"_s, u"switchProfile"_s};
        QTest::newRow("desktop top navigation") << false << true << QStringList();
        QTest::newRow("TV") << true << false << QStringList();
    }

    void offeredByLayout()
    {
        QFETCH(bool, tv);
        QFETCH(bool, wide);
        QFETCH(QStringList, ids);
        RecordingNavigator navigator;
        AccountHubAppBarActions actions(&navigator, [] {});
        // Attached before the layout is set, so the rows that setTv and setWide add or remove are
        // checked for correct model signals too. A broken signal fails the running test row.
        QAbstractItemModelTester tester(actions.actions(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        actions.setTv(tv);
        actions.setWide(wide);
        QCOMPARE(idsOf(*actions.actions()), ids);
    }

    void settingsPushesTheSettingsPage_switchAsksToSwitch()
    {
        RecordingNavigator navigator;
        int switchRequests = 0;
        // The callback counts through a reference, so the counter is declared before the actions
        // object and outlives it.
        AccountHubAppBarActions actions(&navigator, [&switchRequests] { ++switchRequests; });
        actions.actions()->trigger(u"settings"_s);
        QCOMPARE(navigator.requests, QStringList{u"push /settings"_s});
        QCOMPARE(switchRequests, 0);
        actions.actions()->trigger(u"switchProfile"_s);
        QCOMPARE(switchRequests, 1);
        // Still one request: switching goes through the callback alone and adds no navigation of
        // its own.
        QCOMPARE(navigator.requests.size(), 1);
    }

    void hiddenActionsDoNothing()
    {
        RecordingNavigator navigator;
        int switchRequests = 0;
        AccountHubAppBarActions actions(&navigator, [&switchRequests] { ++switchRequests; });
        // TV alone is set. Triggering by id goes past the missing buttons, so this proves that a
        // hidden id is refused by the model itself and not merely left undrawn.
        actions.setTv(true);
        actions.actions()->trigger(u"settings"_s);
        actions.actions()->trigger(u"switchProfile"_s);
        QVERIFY(navigator.requests.isEmpty());
        QCOMPARE(switchRequests, 0);
    }
};

QTEST_GUILESS_MAIN(TestAccountHubAppBarActions)
#include "tst_account_hub_app_bar_actions.moc"
