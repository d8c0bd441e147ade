/*
 * Runs the device repository against a fake cloud and checks both directions: the method, path,
 * headers and body that are sent, and the devices or exceptions that come back. Each test builds
 * its own fixture, sets the cloud's answer before calling, then waits for the asynchronous result
 * with await, which also lets a failure surface as a C++ exception. Removal failures get a table
 * of their own, because one status, 403, can mean either a lock with a number of days or a plain
 * refusal.
 */
#include "devices_client_fixture.h"
#include "features/devices/data/device_lock_exception.h"
#include "features/devices/data/device_reply_format_error.h"
#include "features/devices/data/device_request_error.h"
#include "support/await.h"

#include <QJsonArray>
#include <QTest>

using tavrin::test::await;
using tavrin::test::FakeResponse;

// Lets a fake answer be a column of test data. The macro specializes a Qt template, so it has to
// stand outside any namespace.
Q_DECLARE_METATYPE(tavrin::test::FakeResponse)

namespace {

// The text and lock days a removal failed with (days -1 for a failure other than the lock).
std::pair<QString, int> removalFailure(DeviceRepository& repository)
{
    // A removal that succeeds throws nothing and reaches the last return, whose text matches no
    // expected row. An exception of another type is not caught here and fails the test.
    try {
        await(repository.removeDevice(QStringLiteral("d1")));
    } catch (const DeviceLockException& error) {
        // The days can be 0 for a real lock, which is why other failures use -1.
        return {error.message(), error.daysRemaining()};
    } catch (const DeviceRequestError& error) {
        return {error.message(), -1};
    }
    return {QStringLiteral("no failure"), -1};
}

} // namespace

class TestDeviceRepository : public QObject {
    Q_OBJECT

private slots:
    void listsTheCloudsDevicesInOrder()
    {
        DevicesClientFixture f;
        // The second element has just an id, so it shows the defaults filled in, with the
        // fixture's clock supplying the activity time. Putting b before a would expose any sorting
        // by id.
        f.cloud.on("GET", "/devices",
            FakeResponse::json(QJsonArray{f.device("b", "i2", "Living room", "firetv"), QJsonObject{{"id", "a"}}}));
        const QList<Device> devices = await(f.repository.getDevices());
        QCOMPARE(devices.size(), 2);
        QCOMPARE(devices[0].id, QStringLiteral("b"));
        QCOMPARE(devices[0].platform, DevicePlatform::Firetv);
        QCOMPARE(devices[1].name, QStringLiteral("Unknown Device"));
        QCOMPARE(devices[1].lastActiveAt, f.clock.now());
        QCOMPARE(f.cloud.requests().first().header("authorization"), QByteArray("Bearer token"));
    }

    void anEmptyBodyIsNoDevices()
    {
        DevicesClientFixture f;
        // A successful answer without a body gives an empty list, not a format error.
        f.cloud.on("GET", "/devices", FakeResponse::empty(200));
        QVERIFY(await(f.repository.getDevices()).isEmpty());
    }

    void aMalformedElementFailsTheList()
    {
        DevicesClientFixture f;
        // The first element is valid, yet the 7 after it fails the whole call: no partial list is
        // returned.
        f.cloud.on("GET", "/devices", FakeResponse::json(QJsonArray{QJsonObject{{"id", "a"}}, 7}));
        QVERIFY_THROWS_EXCEPTION(DeviceReplyFormatError, await(f.repository.getDevices()));
    }

    void renameSendsTheNameToTheEncodedId()
    {
        DevicesClientFixture f;
        // The id holds a slash and a blank on purpose. Unencoded, the slash would split it into
        // two path segments; it must arrive as a%2Fb%20c.
        f.cloud.on("PATCH", "/devices/*", FakeResponse::json(f.device("a/b c", "i2", "Kitchen", "linux")));
        const Device renamed = await(f.repository.renameDevice(QStringLiteral("a/b c"), QStringLiteral("Kitchen")));
        QCOMPARE(renamed.name, QStringLiteral("Kitchen"));
        // The result of a rename carries no current mark, so a caller replacing its own record
        // must keep that mark itself.
        QVERIFY(!renamed.isCurrent);
        const auto sent = f.cloud.requests().first();
        QCOMPARE(sent.method, QByteArray("PATCH"));
        QCOMPARE(sent.apiPath, QStringLiteral("/devices/a%2Fb%20c"));
        // Comparing the whole object also proves that nothing but the name is sent.
        QCOMPARE(sent.json().object(), QJsonObject({{"name", "Kitchen"}}));
    }

    void removeSendsADeleteAndAnEmptyIdSendsNothing()
    {
        DevicesClientFixture f;
        f.cloud.on("DELETE", "/devices/*", FakeResponse::empty(204));
        await(f.repository.removeDevice(QStringLiteral("d1")));
        QCOMPARE(f.cloud.count("DELETE", "/devices/d1"), 1);
        // An empty id would leave a path that names no device. It fails with an exception before
        // anything is sent, so the request count stays at the 1 from the first removal.
        QVERIFY_THROWS_EXCEPTION(DeviceRequestError, await(f.repository.removeDevice(QString())));
        QCOMPARE(f.cloud.requests().size(), 1);
    }

    void failuresReadAsFixedSentences_data()
    {
        QTest::addColumn<FakeResponse>("answer");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lockDays");

        const QString lock5 = QStringLiteral("This device cannot be removed for 5 more days.");
        QTest::newRow("lock at the top") << FakeResponse::json(
            QJsonObject{{"errorCode", "DEVICE_LOCK_PERIOD"}, {"daysRemaining", 5}}, 403)
                                         << lock5 << 5;
        // The lock details may sit one level down under message, and the days may be text: "5"
        // reads as 5.
        QTest::newRow("lock inside message") << FakeResponse::json(
            QJsonObject{{"message", QJsonObject{{"errorCode", "DEVICE_LOCK_PERIOD"}, {"daysRemaining", "5"}}}}, 403)
                                             << lock5 << 5;
        QTest::newRow("lock of one day") << FakeResponse::json(
            QJsonObject{{"errorCode", "DEVICE_LOCK_PERIOD"}, {"daysRemaining", 1}}, 403)
                                         << "This device cannot be removed for 1 more day." << 1;
        // The error code alone makes it a lock. A fractional 2.5 is neither rounded nor cut to 2;
        // it counts as no days given, so 0.
        QTest::newRow("lock without days")
            << FakeResponse::json(QJsonObject{{"errorCode", "DEVICE_LOCK_PERIOD"}, {"daysRemaining", 2.5}}, 403)
            << "This device cannot be removed for 0 more days." << 0;
        // A 403 without the lock code becomes a fixed sentence, and the cloud's own text, nope, is
        // not shown. The next row shows that a body which is not JSON ends the same way.
        QTest::newRow("403 with a text message") << FakeResponse::json(QJsonObject{{"message", "nope"}}, 403)
                                                 << "You are not allowed to perform this action." << -1;
        QTest::newRow("403 not json") << FakeResponse::raw("denied", "text/plain", 403)
                                      << "You are not allowed to perform this action." << -1;
        QTest::newRow("404") << FakeResponse::empty(404) << "Device not found." << -1;
        QTest::newRow("429") << FakeResponse::empty(429) << "Too many requests. Please wait a moment." << -1;
        QTest::newRow("500") << FakeResponse::empty(500) << "Server error: Internal Server Error" << -1;
        // Here no HTTP status arrives at all, which has its own sentence.
        QTest::newRow("dropped") << FakeResponse::drop() << "Network error. Please check your connection." << -1;
    }

    void failuresReadAsFixedSentences()
    {
        QFETCH(FakeResponse, answer);
        QFETCH(QString, text);
        QFETCH(int, lockDays);
        DevicesClientFixture f;
        f.cloud.on("DELETE", "/devices/d1", answer);
        const auto [message, days] = removalFailure(f.repository);
        QCOMPARE(message, text);
        QCOMPARE(days, lockDays);
    }
};

QTEST_GUILESS_MAIN(TestDeviceRepository)
#include "tst_device_repository.moc"
