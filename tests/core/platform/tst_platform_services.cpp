/*
 * Checks which links reach the launcher, what a missing service does, how the Linux set clamps
 * volume, and how keep-awake talks over D-Bus. The link tests hand in a launcher that only records
 * URLs. The keep-awake test runs against a fake screen saver exported from this same process, so
 * its replies arrive only while the event loop turns, which is why those results are polled with
 * QTRY macros.
 */
#include "core/platform/platform_services.h"
#include "linux_platform_services.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusServer>
#include <QSignalSpy>
#include <QTest>

namespace {

class RecordingLauncher final : public UrlLauncher {
public:
    // The list is borrowed, so it must outlive the launcher; the test reads it after the call.
    explicit RecordingLauncher(QList<QUrl>* opened)
        : m_opened(opened)
    { }
    bool openExternal(const QUrl& url) override
    {
        m_opened->append(url);
        // Success is reported for every URL, so a false result from openExternalLink can only come
        // from its own check of the address.
        return true;
    }

private:
    QList<QUrl>* m_opened;
};

// The desktop's screen saver service, as the keep-awake service talks to it.
class FakeScreenSaver final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    QList<uint> inhibited;
    QList<uint> released;

public slots:
    uint Inhibit(const QString& application, const QString& reason)
    {
        Q_UNUSED(application);
        Q_UNUSED(reason);
        // Cookies depend on how many were handed out before: the first call gives 0 + 41 = 41, the
        // second 1 + 41 = 42. Being distinct, they show which inhibition a later UnInhibit refers
        // to.
        inhibited.append(static_cast<uint>(inhibited.size()) + 41);
        return inhibited.last();
    }
    void UnInhibit(uint cookie) { released.append(cookie); }
};

// A private peer-to-peer connection to the fake, so no desktop's own screen saver is touched.
class ScreenSaverPeer {
public:
    ScreenSaverPeer()
    {
        // The signal passes a const connection while registerObject is not const, so it is called
        // on a copy, which refers to the same underlying connection.
        QObject::connect(&m_server, &QDBusServer::newConnection, [this](const QDBusConnection& connection) {
            QDBusConnection(connection)
                .registerObject(
                    QStringLiteral("/org/freedesktop/ScreenSaver"), &screenSaver, QDBusConnection::ExportAllSlots);
        });
    }
    // Named connections are kept process-wide, so the name is given up here, before the server and
    // the fake are destroyed.
    ~ScreenSaverPeer() { QDBusConnection::disconnectFromPeer(QStringLiteral("keep-awake-test")); }

    QDBusConnection connect() const
    {
        return QDBusConnection::connectToPeer(m_server.address(), QStringLiteral("keep-awake-test"));
    }

    // Declared before the server, so it is destroyed after it.
    FakeScreenSaver screenSaver;

private:
    QDBusServer m_server;
};

} // namespace

class PlatformServicesTest : public QObject {
    Q_OBJECT

private slots:
    void outsideLinksOpenOnlyForWebAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://www.youtube.com/watch?v=abc%2Bd" << true;
        QTest::newRow("http upper-case scheme") << "HTTP://example.com/download" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("custom scheme") << "tavrin://approve?c=1" << false;
        // A web scheme alone is not enough: this row has https but no host, and must be refused.
        QTest::newRow("no host") << "https:///path" << false;
        QTest::newRow("empty") << "" << false;
    }

    void outsideLinksOpenOnlyForWebAddresses()
    {
        QFETCH(QString, url);
        QFETCH(bool, opened);
        QList<QUrl> launched;
        RecordingLauncher launcher(&launched);

        QCOMPARE(openExternalLink(launcher, QUrl(url)), opened);
        // The return value and the launch have to agree: a refused link must never reach the
        // launcher.
        QCOMPARE(launched.size(), opened ? 1 : 0);
    }

    void missingServiceIsReportedByName()
    {
        // A default-constructed set holds no keep-awake service, and asking for one throws.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, PlatformServices().keepAwake());
    }

    void linuxServicesRegisterAndDegradeQuietly()
    {
        const std::unique_ptr<PlatformServices> linux = linuxPlatformServices();
        PlatformServices& services = *linux;
        QCOMPARE(services.packageInfo().packageInfo().appName, QString("Tavrin IPTV"));
        QVERIFY(!services.packageInfo().packageInfo().version.isEmpty());

        // Without a desktop session there is no screen saver to inhibit: nothing breaks.
        services.keepAwake().setKeepAwake(true);
        services.keepAwake().setKeepAwake(false);

        SystemVolume& volume = services.systemVolume();
        QSignalSpy changed(&volume, &SystemVolume::volumeChanged);
        // 1.7 is clamped to 1.0, which is already the current value, so no signal follows. Below,
        // -0.2 is clamped to 0.0, a real change, and gives exactly one.
        volume.setVolume(1.7);
        QCOMPARE(volume.volume(), 1.0);
        QCOMPARE(changed.count(), 0); // already at the top
        volume.setVolume(-0.2);
        QCOMPARE(volume.volume(), 0.0);
        QCOMPARE(changed.count(), 1);
    }

    void keepAwakeInhibitsTheScreenSaverWithoutWaitingForIt()
    {
        ScreenSaverPeer peer;
        QDBusConnection bus = peer.connect();
        QVERIFY2(bus.isConnected(), qPrintable(bus.lastError().message()));
        FreedesktopKeepAwake keepAwake(bus);

        keepAwake.setKeepAwake(true);
        keepAwake.setKeepAwake(true); // asked twice while the answer is on its way: one inhibition
        // The event loop has not run since the request, so no reply can have been handled yet.
        QVERIFY(!keepAwake.isInhibiting());
        QTRY_VERIFY(keepAwake.isInhibiting());
        QCOMPARE(peer.screenSaver.inhibited, QList<uint>{41});

        keepAwake.setKeepAwake(false);
        QTRY_COMPARE(peer.screenSaver.released, QList<uint>{41});

        // Playback stops before the service answered: the inhibition is released as soon as it comes.
        keepAwake.setKeepAwake(true);
        keepAwake.setKeepAwake(false);
        // The fake had one cookie on record, so the second request got 1 + 41 = 42. Its release
        // arrives although keep-awake was already off when the cookie came back.
        QTRY_COMPARE(peer.screenSaver.released, (QList<uint>{41, 42}));
        QVERIFY(!keepAwake.isInhibiting());
    }
};

QTEST_MAIN(PlatformServicesTest)
#include "tst_platform_services.moc"
