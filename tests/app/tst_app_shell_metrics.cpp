/*
 * Checks how the shell metrics turn the system's text scale and the picked language into layout
 * values. The scale test runs once per table row on a static call, while the direction test
 * changes one object step by step, so the order of its steps matters.
 */
#include "app/app_shell_metrics.h"

#include <QTest>

class AppShellMetricsTest : public QObject {
    Q_OBJECT

private slots:
    void textScale_data()
    {
        QTest::addColumn<double>("system");
        QTest::addColumn<bool>("tv");
        QTest::addColumn<double>("expected");
        QTest::newRow("tv, system 1.0") << 1.0 << true << 0.875;
        // On TV the system factor is held first and then multiplied by 0.875: 2.0 becomes 1.15,
        // and 1.15 * 0.875 = 1.00625.
        QTest::newRow("tv, system 2.0 held to 1.15") << 2.0 << true << 1.00625;
        QTest::newRow("tv, system 0.5 held to 0.85") << 0.5 << true << 0.74375;
        QTest::newRow("desktop passes the system factor") << 2.0 << false << 2.0;
        QTest::newRow("desktop, small") << 0.5 << false << 0.5;
    }

    void textScale()
    {
        QFETCH(double, system);
        QFETCH(bool, tv);
        QFETCH(double, expected);
        QVERIFY(qFuzzyCompare(AppShellMetrics::effectiveTextScale(system, tv), expected));
    }

    void directionFollowsOnlyThePickedLanguage()
    {
        AppShellMetrics metrics(nullptr);
        QVERIFY(!metrics.rightToLeft()); // nothing picked: left to right, whatever the system says
        metrics.setPickedLanguage("ar");
        QVERIFY(metrics.rightToLeft());
        QCOMPARE(metrics.languageCode(), QString("ar"));
        metrics.setPickedLanguage("en");
        QVERIFY(!metrics.rightToLeft());
        // An empty pick still reads back as "en".
        metrics.setPickedLanguage(QString());
        QCOMPARE(metrics.languageCode(), QString("en"));
    }
};

QTEST_GUILESS_MAIN(AppShellMetricsTest)
#include "tst_app_shell_metrics.moc"
