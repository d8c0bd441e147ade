#include "core/platform/platform_services.h"
#include "linux_platform_services.h"

#include <QSignalSpy>
#include <QTest>

namespace {

class RecordingLauncher final : public UrlLauncher {
public:
    explicit RecordingLauncher(QList<QUrl>* opened)
        : m_opened(opened)
    { }
    bool openExternal(const QUrl& url) override
    {
        m_opened->append(url);
        return true;
    }

private:
    QList<QUrl>* m_opened;
};

} // namespace

class PlatformServicesTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { PlatformServices::instance().reset(); }

    void outsideLinksOpenOnlyForWebAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://www.youtube.com/watch?v=abc%2Bd" << true;
        QTest::newRow("http upper-case scheme") << "HTTP://example.com/download" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("custom scheme") << "tavrin://approve?c=1" << false;
        QTest::newRow("no host") << "https:///path" << false;
        QTest::newRow("empty") << "" << false;
    }

    void outsideLinksOpenOnlyForWebAddresses()
    {
        QFETCH(QString, url);
        QFETCH(bool, opened);
        QList<QUrl> launched;
        PlatformServices::instance().setUrlLauncher(std::make_unique<RecordingLauncher>(&launched));

        QCOMPARE(openExternalLink(QUrl(url)), opened);
        QCOMPARE(launched.size(), opened ? 1 : 0);
    }

    void missingServiceIsReportedByName()
    {
        QVERIFY_THROWS_EXCEPTION(std::logic_error, PlatformServices::instance().keepAwake());
    }

    void linuxServicesRegisterAndDegradeQuietly()
    {
        registerLinuxPlatformServices();
        PlatformServices& services = PlatformServices::instance();
        QCOMPARE(services.packageInfo().packageInfo().appName, QString("Tavrin IPTV"));
        QVERIFY(!services.packageInfo().packageInfo().version.isEmpty());

        // Without a desktop session there is no screen saver to inhibit: nothing breaks.
        services.keepAwake().setKeepAwake(true);
        services.keepAwake().setKeepAwake(false);

        SystemVolume& volume = services.systemVolume();
        QSignalSpy changed(&volume, &SystemVolume::volumeChanged);
        volume.setVolume(1.7);
        QCOMPARE(volume.volume(), 1.0);
        QCOMPARE(changed.count(), 0); // already at the top
        volume.setVolume(-0.2);
        QCOMPARE(volume.volume(), 0.0);
        QCOMPARE(changed.count(), 1);
    }
};

QTEST_MAIN(PlatformServicesTest)
#include "tst_platform_services.moc"
