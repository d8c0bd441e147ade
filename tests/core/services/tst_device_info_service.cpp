/*
 * Checks how DeviceInfoService arrives at the device name it reports and how often it asks for it.
 * A fake provider hands out a description or throws, and counts the calls; the service reaches it
 * through a lambda that returns a reference. A table walks through the fallbacks for the name, and
 * a second test changes the fake between calls to show that the first result is kept. The last
 * test leaves the fake out and compares the real host description with Qt's host name.
 */
#include "core/platform/host_device_description.h"
#include "core/services/device_info_service.h"
#include "support/await.h"

#include <QSysInfo>
#include <QTest>

using namespace tavrin::test;

namespace {

class FakeComputer final : public DeviceDescriptionProvider {
public:
    ComputerDescription describeComputer() const override
    {
        ++asked;
        if (failing) {
            throw std::runtime_error("system information unavailable");
        }
        return description;
    }
    ComputerDescription description;
    bool failing = false;
    // Mutable because describeComputer() is const. It is raised before the throw, so failed calls
    // count as well.
    mutable int asked = 0;
};

} // namespace

class DeviceInfoServiceTest : public QObject {
    Q_OBJECT

private slots:
    void deviceName_data()
    {
        QTest::addColumn<QString>("computerName");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("failing");
        QTest::addColumn<QString>("deviceName");
        QTest::newRow("computer name, trimmed") << " Anna's laptop "
                                                << "ThinkPad" << false << "Anna's laptop";
        QTest::newRow("blank name: the model") << "  "
                                               << " ThinkPad X1 " << false << "ThinkPad X1";
        QTest::newRow("both blank: the platform's name") << ""
                                                         << " " << false << "Linux";
        // A throw skips the model too and ends in "linux", while two blank texts end in "Linux".
        QTest::newRow("the system cannot be asked") << "Anna's laptop"
                                                    << "ThinkPad" << true << "linux";
    }
    void deviceName()
    {
        QFETCH(QString, computerName);
        QFETCH(QString, model);
        QFETCH(bool, failing);
        QFETCH(QString, deviceName);
        FakeComputer computer;
        computer.description = {computerName, model};
        computer.failing = failing;
        // The return type must be spelled out: a deduced one would return the fake by value, and
        // the service would no longer see this object.
        DeviceInfoService service([&]() -> const DeviceDescriptionProvider& { return computer; });
        QCOMPARE(await(service.describeThisDevice()), (DeviceInfo{"linux", deviceName}));
    }

    void asksTheSystemOnce()
    {
        FakeComputer computer;
        computer.description = {"first", ""};
        DeviceInfoService service([&]() -> const DeviceDescriptionProvider& { return computer; });
        await(service.describeThisDevice());
        computer.description = {"renamed", ""};
        QCOMPARE(await(service.describeThisDevice()).deviceName, QStringLiteral("first"));
        QCOMPARE(computer.asked, 1);

        computer.failing = true;
        DeviceInfoService failing([&]() -> const DeviceDescriptionProvider& { return computer; });
        await(failing.describeThisDevice());
        await(failing.describeThisDevice()); // the fallback is remembered too
        // The count carries over from the first service: 1 from there plus 1 failing call here.
        QCOMPARE(computer.asked, 2);
    }

    void theHostDescriptionNamesThisComputer()
    {
        QCOMPARE(HostDeviceDescription().describeComputer().computerName, QSysInfo::machineHostName());
    }
};

QTEST_GUILESS_MAIN(DeviceInfoServiceTest)
#include "tst_device_info_service.moc"
