/*
 * Checks how DeviceCubit loads, renames and removes the account's devices, by scripting the fake
 * cloud's answers and comparing the states that come out. A load goes from Loading to Loaded or
 * Error. An action sent to the cloud goes from ActionInProgress to ActionSuccess or ActionError
 * and then back to Loaded, while one refused on the spot skips the progress state. Tests of
 * actions load their list through loadWith() first, which forgets the states and requests of the
 * load, so what is recorded afterwards belongs to the action.
 */
#include "devices_client_fixture.h"
#include "features/devices/presentation/cubit/device_cubit.h"
#include "support/await.h"

#include <QJsonArray>
#include <QTest>

using tavrin::test::await;
using tavrin::test::FakeResponse;
using Kind = DeviceState::Kind;

namespace {

// The holder over the fixture's repository, with every state it delivered.
struct CubitFixture : DevicesClientFixture {
    // The base struct is built before this member and destroyed after it, so the repository,
    // storage and clock outlive the cubit that uses them.
    DeviceCubit cubit{repository, storage, clock};
    QList<DeviceState> states;

    CubitFixture()
    {
        // The state is copied as the signal arrives, so short-lived states such as
        // ActionInProgress are kept even though the next one replaces them. The lambda holds this,
        // so the fixture must not be copied or moved.
        QObject::connect(&cubit, &DeviceCubit::stateChanged, [this] { states.append(cubit.state()); });
    }

    QList<Kind> kinds() const
    {
        QList<Kind> result;
        for (const DeviceState& state : states) {
            result.append(state.kind);
        }
        return result;
    }

    // Loads `devices` and forgets the states of the load.
    void loadWith(const QJsonArray& devices)
    {
        cloud.on("GET", "/devices", FakeResponse::json(devices));
        await(cubit.loadDevices());
        QCOMPARE(cubit.state().kind, Kind::Loaded);
        // Cleared together with the requests below, so that states[0] is the first state of the
        // action and an empty request list means the action sent nothing.
        states.clear();
        cloud.clearRequests();
    }

    QStringList shownIds() const
    {
        QStringList ids;
        for (const Device& device : cubit.state().devices) {
            ids.append(device.id);
        }
        return ids;
    }
};

} // namespace

class TestDeviceCubit : public QObject {
    Q_OBJECT

private slots:
    void loadHidesBrowsersAndMarksThisInstallation()
    {
        CubitFixture f;
        // Three records must vanish: the one with platform "web" and the two with an admin name,
        // which is matched despite spaces around it and capitals. The other three keep the cloud's
        // order.
        f.cloud.on("GET", "/devices",
            FakeResponse::json(QJsonArray{f.device("web", "i9", "Chrome", "web"),
                f.device("other", "i2", "Living room", "firetv"), f.device("admin", "i8", "  Admin Browser ", "linux"),
                f.device("here", "inst-here", "Desk", "linux"), f.device("imp", "i7", "ADMIN IMPERSONATION", "ios"),
                f.device("also", "inst-here", "Desk again", "linux")}));
        await(f.cubit.loadDevices());
        QCOMPARE(f.kinds(), (QList<Kind>{Kind::Loading, Kind::Loaded}));
        QCOMPARE(f.shownIds(), (QStringList{"other", "here", "also"}));
        QVERIFY(!f.cubit.state().devices[0].isCurrent);
        QVERIFY(f.cubit.state().devices[1].isCurrent);
        QVERIFY(f.cubit.state().devices[2].isCurrent);
        // Two devices carry this installation's id and both are marked, but the current id is that
        // of the first, "here" and not "also".
        QCOMPARE(f.cubit.currentDeviceId(), std::optional<QString>(QStringLiteral("here")));
    }

    void withoutAStoredIdNothingIsCurrentAndTheIdIsReadAgain()
    {
        CubitFixture f;
        await(f.store.remove(QStringLiteral("installation_id")));
        f.cloud.on("GET", "/devices", FakeResponse::json(QJsonArray{f.device("here", "inst-here", "Desk", "linux")}));
        await(f.cubit.loadDevices());
        QVERIFY(!f.cubit.currentDeviceId());
        QVERIFY(!f.cubit.state().devices[0].isCurrent);

        // The first load found no stored id. The second must ask the storage again rather than
        // remember that nothing was there.
        f.store.set(QStringLiteral("installation_id"), QStringLiteral("inst-here"));
        await(f.cubit.loadDevices());
        QCOMPARE(f.cubit.currentDeviceId(), std::optional<QString>(QStringLiteral("here")));
    }

    void aFailedLoadCarriesTheSentence()
    {
        CubitFixture f;
        f.cloud.on("GET", "/devices", FakeResponse::empty(404));
        await(f.cubit.loadDevices());
        QCOMPARE(f.kinds(), (QList<Kind>{Kind::Loading, Kind::Error}));
        QCOMPARE(f.cubit.state().message, QStringLiteral("Device not found."));
        QVERIFY(!f.cubit.currentDeviceId());
    }

    void refusalsSendNothing_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("message");
        // This device was added one day ago, so it is young as well. The expected sentence shows
        // that being the current device is the reason given first.
        QTest::newRow("this installation") << "here"
                                           << "Cannot remove the current device";
        QTest::newRow("locked for one day") << "young"
                                            << "This device cannot be removed for 1 more day.";
    }

    void refusalsSendNothing()
    {
        QFETCH(QString, id);
        QFETCH(QString, message);
        CubitFixture f;
        // Added 29 days and one hour ago: one day to go.
        QJsonObject young = f.device("young", "i3", "Phone", "android", 0);
        // The helper counts whole days, so the extra hour needs createdAt to be overwritten: 29 *
        // 86,400 + 3,600 = 2,509,200 seconds before the clock.
        young["createdAt"] = f.clock.now().addSecs(-(29 * 86'400 + 3600)).toString(Qt::ISODate);
        f.loadWith(QJsonArray{f.device("here", "inst-here", "Desk", "linux", 1), young});
        await(f.cubit.removeDevice(id));
        // There is no ActionInProgress, because the refusal is decided before a request is made.
        // Loaded follows the error so that the list stays on show.
        QCOMPARE(f.kinds(), (QList<Kind>{Kind::ActionError, Kind::Loaded}));
        QCOMPARE(f.states.first().message, message);
        QCOMPARE(f.shownIds(), (QStringList{"here", "young"}));
        QVERIFY(f.cloud.requests().isEmpty());
    }

    void removalDropsTheDeviceAndKeepsTheCurrentId()
    {
        CubitFixture f;
        f.loadWith(QJsonArray{f.device("here", "inst-here", "Desk", "linux"), f.device("old", "i2", "TV", "roku")});
        f.cloud.on("DELETE", "/devices/old", FakeResponse::empty(204));
        await(f.cubit.removeDevice(QStringLiteral("old")));
        QCOMPARE(f.kinds(), (QList<Kind>{Kind::ActionInProgress, Kind::ActionSuccess, Kind::Loaded}));
        QCOMPARE(f.states[1].message, QStringLiteral("Device removed successfully"));
        QCOMPARE(f.shownIds(), QStringList{"here"});
        QCOMPARE(f.cubit.currentDeviceId(), std::optional<QString>(QStringLiteral("here")));
    }

    // The refusals depend on a listed device's record. "ghost" has none, so the cloud decides, and
    // its success leaves the list as it was.
    void removingAnUnlistedIdStillAsksTheCloud()
    {
        CubitFixture f;
        f.loadWith(QJsonArray{f.device("old", "i2", "TV", "roku")});
        f.cloud.on("DELETE", "/devices/*", FakeResponse::empty(204));
        await(f.cubit.removeDevice(QStringLiteral("ghost")));
        QCOMPARE(f.cloud.count("DELETE", "/devices/ghost"), 1);
        QCOMPARE(f.shownIds(), QStringList{"old"});
    }

    void aCloudLockKeepsTheList()
    {
        CubitFixture f;
        f.loadWith(QJsonArray{f.device("old", "i2", "TV", "roku")});
        f.cloud.on("DELETE", "/devices/old",
            FakeResponse::json(QJsonObject{{"errorCode", "DEVICE_LOCK_PERIOD"}, {"daysRemaining", 3}}, 403));
        // At 40 days old the device passes the check made here, so the DELETE is sent and the
        // cloud refuses it. The sentence then takes its 3 days from daysRemaining.
        await(f.cubit.removeDevice(QStringLiteral("old")));
        QCOMPARE(f.kinds(), (QList<Kind>{Kind::ActionInProgress, Kind::ActionError, Kind::Loaded}));
        QCOMPARE(f.states[1].message, QStringLiteral("This device cannot be removed for 3 more days."));
        QCOMPARE(f.shownIds(), QStringList{"old"});
    }

    void renameReplacesTheRecordAndKeepsTheMark()
    {
        CubitFixture f;
        f.loadWith(QJsonArray{f.device("here", "inst-here", "Desk", "linux")});
        QJsonObject renamed = f.device("here", "inst-here", "Study", "linux");
        // A changed time beside the changed name shows that the whole record from the answer is
        // taken over. The answer says nothing about isCurrent, so the cubit has to supply that
        // mark itself.
        renamed["lastActiveAt"] = "2026-03-10T11:59:00Z";
        f.cloud.on("PATCH", "/devices/here", FakeResponse::json(renamed));
        await(f.cubit.renameDevice(QStringLiteral("here"), QStringLiteral("Study")));
        QCOMPARE(f.kinds(), (QList<Kind>{Kind::ActionInProgress, Kind::ActionSuccess, Kind::Loaded}));
        QCOMPARE(f.states[1].message, QStringLiteral("Device renamed successfully"));
        const Device shown = f.cubit.state().devices.first();
        QCOMPARE(shown.name, QStringLiteral("Study"));
        QVERIFY(shown.isCurrent);
        QCOMPARE(shown.lastActiveAt.toUTC(), QDateTime(QDate(2026, 3, 10), QTime(11, 59), Qt::UTC));
    }

    void aFailedRenameKeepsTheList()
    {
        CubitFixture f;
        f.loadWith(QJsonArray{f.device("old", "i2", "TV", "roku")});
        // The connection ends without an answer, which gives the network sentence instead of one
        // chosen by status code.
        f.cloud.on("PATCH", "/devices/old", FakeResponse::drop());
        await(f.cubit.renameDevice(QStringLiteral("old"), QStringLiteral("Den")));
        QCOMPARE(f.kinds(), (QList<Kind>{Kind::ActionInProgress, Kind::ActionError, Kind::Loaded}));
        QCOMPARE(f.states[1].message, QStringLiteral("Network error. Please check your connection."));
        QCOMPARE(f.cubit.state().devices.first().name, QStringLiteral("TV"));
    }

    void actionsOutsideTheLoadedListDoNothing()
    {
        CubitFixture f;
        f.cloud.on("GET", "/devices", FakeResponse::empty(500));
        await(f.cubit.loadDevices());
        // The failed load leaves the cubit without a list. Its states and requests are cleared so
        // that the two actions below can be seen to add nothing.
        f.states.clear();
        f.cloud.clearRequests();
        await(f.cubit.renameDevice(QStringLiteral("old"), QStringLiteral("Den")));
        await(f.cubit.removeDevice(QStringLiteral("old")));
        QVERIFY(f.states.isEmpty());
        QVERIFY(f.cloud.requests().isEmpty());

        // While an action runs, a second one is refused too.
        f.loadWith(QJsonArray{f.device("a", "i2", "TV", "roku"), f.device("b", "i3", "Pad", "ios")});
        f.cloud.hold("DELETE", "/devices/a");
        auto running = f.cubit.removeDevice(QStringLiteral("a"));
        // Waits until the first DELETE has reached the cloud and is held there, so the second
        // action surely starts while the first is running.
        QTRY_COMPARE(f.cloud.heldCount(), 1);
        await(f.cubit.removeDevice(QStringLiteral("b")));
        QCOMPARE(f.cloud.count("DELETE", "/devices/b"), 0);
        f.cloud.answerAllHeld(FakeResponse::empty(204));
        // The task can only be moved, not copied. Awaiting it lets the first removal finish before
        // the list is checked and the fixture goes away.
        await(std::move(running));
        QCOMPARE(f.shownIds(), QStringList{"b"});
    }

    void closingEndsRunningWorkQuietly()
    {
        CubitFixture f;
        f.cloud.hold("GET", "/devices");
        auto load = f.cubit.loadDevices();
        QTRY_COMPARE(f.cloud.heldCount(), 1);
        // Closed while the request is in flight. The answer released next must not produce a
        // Loaded state, yet the task still has to finish, or the await below would hang.
        f.cubit.close();
        f.cloud.answerAllHeld(FakeResponse::json(QJsonArray{}));
        await(std::move(load));
        QCOMPARE(f.kinds(), QList<Kind>{Kind::Loading});
    }
};

QTEST_GUILESS_MAIN(TestDeviceCubit)
#include "tst_device_cubit.moc"
