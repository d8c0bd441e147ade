/*
 * Checks the wording for when a device was last active and the labels of some platforms. The
 * activity text depends on the time passed in as now, so each row is an exact distance from a
 * fixed noon.
 */
#include "core/l10n/app_localizations.h"
#include "features/devices/presentation/device_texts.h"

#include <QTest>

class TestDeviceTexts : public QObject {
    Q_OBJECT

private slots:
    void lastActive_data()
    {
        // Units are cut down, not rounded: 59 minutes 59 seconds is still 59 minutes, and 61
        // minutes is 1 hour. A time two hours ahead, as from a skewed clock, reads as just now and
        // never as a negative age.
        QTest::addColumn<qint64>("agoSeconds");
        QTest::addColumn<QString>("text");
        const AppLocalizations& en = AppLocalizations::inEnglish();
        QTest::newRow("59 s") << qint64(59) << en.justNow();
        QTest::newRow("ahead of the clock") << qint64(-7200) << en.justNow();
        QTest::newRow("1 min") << qint64(60) << en.minutesAgo(1);
        QTest::newRow("59 min") << qint64(59 * 60 + 59) << en.minutesAgo(59);
        QTest::newRow("61 min") << qint64(61 * 60) << en.hoursAgo(1);
        QTest::newRow("23 h 59 min") << qint64(23 * 3600 + 59 * 60) << en.hoursAgo(23);
        QTest::newRow("6 d 23 h") << qint64(6 * 86400 + 23 * 3600) << en.daysAgo(6);
    }

    void lastActive()
    {
        QFETCH(qint64, agoSeconds);
        QFETCH(QString, text);
        const QDateTime now(QDate(2026, 3, 10), QTime(12, 0), Qt::LocalTime);
        QCOMPARE(lastActiveText(now.addSecs(-agoSeconds), now, AppLocalizations::inEnglish()), text);
    }

    void aWeekAgoIsTheLocalDate()
    {
        const QDateTime now(QDate(2026, 3, 10), QTime(12, 0), Qt::LocalTime);
        // Seven days is where counting days ends and a date begins, written without leading zeros.
        QCOMPARE(lastActiveText(now.addDays(-7), now, AppLocalizations::inEnglish()), QStringLiteral("3/3/2026"));
    }

    void everyPlatformHasItsLabel()
    {
        const AppLocalizations& en = AppLocalizations::inEnglish();
        QCOMPARE(devicePlatformLabel(DevicePlatform::Tvos, en), QStringLiteral("Apple TV"));
        QCOMPARE(devicePlatformLabel(DevicePlatform::Firetv, en), QStringLiteral("Fire TV"));
        // An unrecognised platform still gets a visible label, not an empty one.
        QCOMPARE(devicePlatformLabel(DevicePlatform::Unknown, en), QStringLiteral("Unknown"));
    }
};

QTEST_GUILESS_MAIN(TestDeviceTexts)
#include "tst_device_texts.moc"
