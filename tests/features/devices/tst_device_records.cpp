/*
 * Checks how a device record is read from JSON, how the lock on a newly added device is counted
 * down, and how the lock is put into words. The tests pass one fixed time both to the parser, as
 * the fallback for a missing activity time, and to the lock calculation, so results do not depend
 * on the machine's clock. Tables of rows feed the test of the same name without the _data suffix.
 * Nothing here needs a window or a network.
 */
#include "features/devices/data/device.h"
#include "features/devices/data/device_lock_exception.h"
#include "features/devices/data/device_reply_format_error.h"

#include <QJsonObject>
#include <QTest>

namespace {

// Fixed in UTC so that ages given in seconds map to whole days without daylight saving shifts.
const QDateTime now(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);

// Sets just the id and creation time, so a lock result can depend on no parsed JSON. The optional
// lets a caller pass no creation time at all.
Device createdAt(std::optional<QDateTime> created)
{
    Device device;
    device.id = QStringLiteral("d1");
    device.createdAt = std::move(created);
    return device;
}

} // namespace

class TestDeviceRecords : public QObject {
    Q_OBJECT

private slots:
    // The expected days are the whole days left of the 30, plus one. At 10 days and 300 seconds,
    // 19 whole days remain, giving 20. With nothing elapsed, 30 remain, giving 31. At exactly 30
    // days the lock is over and the result is 0, not 1.
    void lockArithmetic_data()
    {
        QTest::addColumn<qint64>("ageSeconds");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("daysLeft");

        const qint64 day = 86'400;
        QTest::newRow("just added") << qint64(0) << true << 31;
        QTest::newRow("10 days and minutes") << 10 * day + 300 << true << 20;
        QTest::newRow("29 days 23 hours") << 29 * day + 23 * 3600 << true << 1;
        QTest::newRow("30 days less a second") << 30 * day - 1 << true << 1;
        QTest::newRow("30 whole days") << 30 * day << false << 0;
        QTest::newRow("a year") << 365 * day << false << 0;
        // Clock skew: added "in the future" stays locked beyond 30 days.
        QTest::newRow("almost two days ahead") << -(2 * day - 3600) << true << 32;
    }

    void lockArithmetic()
    {
        QFETCH(qint64, ageSeconds);
        QFETCH(bool, locked);
        QFETCH(int, daysLeft);
        // The age is subtracted, so a negative one puts the creation time after now: -(2 days - 1
        // hour) leaves 31 days 23 hours, hence 32.
        const Device device = createdAt(now.addSecs(-ageSeconds));
        QCOMPARE(device.isLocked(now), locked);
        QCOMPARE(device.daysUntilRemovable(now), daysLeft);
    }

    // Four ways for the creation time to be unusable. The number 12 counts as unreadable too and
    // is not taken as a timestamp.
    void deviceWithoutReadableCreationTimeIsRemovable_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::newRow("absent") << QJsonObject{{"id", "d1"}};
        QTest::newRow("null") << QJsonObject{{"id", "d1"}, {"createdAt", QJsonValue::Null}};
        QTest::newRow("garbage") << QJsonObject{{"id", "d1"}, {"createdAt", "yesterday"}};
        QTest::newRow("number") << QJsonObject{{"id", "d1"}, {"createdAt", 12}};
    }

    void deviceWithoutReadableCreationTimeIsRemovable()
    {
        QFETCH(QJsonObject, json);
        const Device device = Device::fromJson(json, now);
        // An unreadable time is dropped without an exception, and a device with no creation time
        // must not stay locked, since its lock could never run out.
        QVERIFY(!device.createdAt);
        QVERIFY(!device.isLocked(now));
        QCOMPARE(device.daysUntilRemovable(now), 0);
    }

    void onlyAnIdReadsAsDefaults()
    {
        const Device device = Device::fromJson(QJsonObject{{"id", "d1"}}, now);
        QCOMPARE(device.id, QStringLiteral("d1"));
        QCOMPARE(device.installationId, QString());
        QCOMPARE(device.name, QStringLiteral("Unknown Device"));
        QCOMPARE(device.platform, DevicePlatform::Unknown);
        // A missing activity time becomes the time handed to fromJson.
        QCOMPARE(device.lastActiveAt, now);
        QVERIFY(!device.isCurrent);
    }

    void readsTimesWithOffsetsAndFractions()
    {
        // 10:00 at +02:00 is 08:00 UTC, and the fraction .5 means 500 milliseconds, not 5. The
        // creation time is a little over 9 days old, so 20 whole days remain and the count is 21.
        const Device device
            = Device::fromJson(QJsonObject{{"id", "d1"}, {"lastActiveAt", "2026-03-09T10:00:00.123+02:00"},
                                   {"createdAt", "2026-03-01T08:00:00.5Z"}},
                now);
        QCOMPARE(device.lastActiveAt.toUTC(), QDateTime(QDate(2026, 3, 9), QTime(8, 0, 0, 123), Qt::UTC));
        QVERIFY(device.createdAt);
        QCOMPARE(device.createdAt->toUTC(), QDateTime(QDate(2026, 3, 1), QTime(8, 0, 0, 500), Qt::UTC));
        QCOMPARE(device.daysUntilRemovable(now), 21);
    }

    // The id is the one required field: it has to be present and a string, and 5 is not converted
    // to text.
    void malformedObjectsFail_data()
    {
        QTest::addColumn<QJsonValue>("json");
        QTest::newRow("not an object") << QJsonValue(QStringLiteral("d1"));
        QTest::newRow("no id") << QJsonValue(QJsonObject{{"name", "TV"}});
        QTest::newRow("numeric id") << QJsonValue(QJsonObject{{"id", 5}});
    }

    void malformedObjectsFail()
    {
        QFETCH(QJsonValue, json);
        QVERIFY_THROWS_EXCEPTION(DeviceReplyFormatError, Device::fromJson(json, now));
    }

    // Matching ignores case but does not trim, so a leading blank is enough to give Unknown.
    void platformNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<DevicePlatform>("platform");
        QTest::newRow("exact") << "linux" << DevicePlatform::Linux;
        QTest::newRow("other case") << "FireTV" << DevicePlatform::Firetv;
        QTest::newRow("upper") << "MACOS" << DevicePlatform::Macos;
        QTest::newRow("leading blank") << " macos" << DevicePlatform::Unknown;
        QTest::newRow("not listed") << "playstation" << DevicePlatform::Unknown;
        QTest::newRow("empty") << "" << DevicePlatform::Unknown;
    }

    void platformNames()
    {
        QFETCH(QString, text);
        QFETCH(DevicePlatform, platform);
        QCOMPARE(devicePlatformFromString(text), platform);
    }

    void copiesDifferOnlyInTheCurrentMark()
    {
        const Device device = Device::fromJson(QJsonObject{{"id", "d1"}, {"createdAt", "2026-01-01"}}, now);
        // A parsed device starts without the mark, so copying it with false has to compare equal,
        // creation time included.
        QCOMPARE(device.copyWith(false), device);
        QVERIFY(!(device.copyWith(true) == device));
        QVERIFY(device.copyWith(true).isCurrent);
    }

    // Only 1 takes the singular; 0 reads as a plural.
    void lockTextCountsDays_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << 1 << "This device cannot be removed for 1 more day.";
        QTest::newRow("five") << 5 << "This device cannot be removed for 5 more days.";
        QTest::newRow("none") << 0 << "This device cannot be removed for 0 more days.";
    }

    void lockTextCountsDays()
    {
        QFETCH(int, days);
        QFETCH(QString, text);
        QCOMPARE(DeviceLockException(days).message(), text);
        // The standard what() text has to carry the same sentence as message(), encoded as UTF-8.
        QCOMPARE(QString::fromUtf8(DeviceLockException(days).what()), text);
    }
};

QTEST_GUILESS_MAIN(TestDeviceRecords)
#include "tst_device_records.moc"
