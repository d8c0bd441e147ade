/*
 * Runs the update service against the fake cloud and checks both ends of the exchange: the query
 * it sends and what it makes of the reply. The installed version comes from a fixed package
 * provider, goes out in the query and fills in for versions the reply lacks. A usable reply
 * becomes an AppUpdateInfo, while a failed request or a malformed reply becomes an empty optional.
 * Only an unreadable installed version surfaces as an exception, and then no request is sent.
 */
#include "core/platform/platform_services.h"
#include "core/services/app_update_service.h"
#include "services_cloud_fixture.h"
#include "support/await.h"

#include <QTest>

using namespace tavrin::test;

namespace {

const QString releasePath = QStringLiteral("/app/release");

// Its 1.4.0 is the version expected in the query's "current" item and wherever a reply leaves a
// version out.
class FixedPackageInfo final : public PackageInfoProvider {
public:
    PackageInfo packageInfo() const override
    {
        if (failing) {
            throw std::runtime_error("package information unavailable");
        }
        return {QStringLiteral("Tavrin"), QStringLiteral("1.4.0"), QStringLiteral("140")};
    }
    // Set by a test before it asks for an update, to make packageInfo() throw.
    bool failing = false;
};

} // namespace

class AppUpdateServiceTest : public QObject {
    Q_OBJECT

private slots:
    void asksForThisPlatformAndVersionWithoutCredentials()
    {
        CloudFixture fixture;
        // With a token in the store, a missing Authorization header shows that the request leaves
        // it out, not that there was none to send.
        fixture.store.set(QStringLiteral("access_token"), QStringLiteral("secret-access"));
        fixture.cloud.on("GET", releasePath, FakeResponse::json(QJsonObject{{"updateAvailable", false}}));
        FixedPackageInfo package;
        AppUpdateService service(fixture.client, package);
        // "No update" is still an answer, so the optional holds a value. An empty one is kept for
        // failures.
        QVERIFY(await(service.checkForUpdate()).has_value());
        // The order of the items counts. If the number of requests is not exactly one, queryOf()
        // returns a text with that number, which fails here and says why.
        QCOMPARE(fixture.queryOf("GET", releasePath), (QStringList{"platform=linux", "current=1.4.0"}));
        QVERIFY(!fixture.cloud.requestsTo("GET", releasePath).first().hasHeader("Authorization"));
        QCOMPARE(AppUpdateService::releasePlatform(), QStringLiteral("linux"));
    }

    void readsTheAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QVariant>("expected"); // the answer as JSON, or none
        // Missing versions fall back to the installed 1.4.0, a missing flag to false, and a
        // missing address or message stays unset.
        QTest::newRow("only updateAvailable")
            << QByteArray(R"({"updateAvailable": true})")
            << QVariant(QJsonObject{{"currentVersion", "1.4.0"}, {"latestVersion", "1.4.0"}, {"minVersion", "1.4.0"},
                   {"updateRequired", false}, {"updateAvailable", true}, {"downloadUrl", QJsonValue::Null},
                   {"message", QJsonValue::Null}});
        // The three versions differ, so a mix-up between fields or a needless fallback to 1.4.0
        // would show.
        QTest::newRow("everything") << QByteArray(
            R"({"currentVersion": "1.4.0", "latestVersion": "1.6.0", "minVersion": "1.5.0",
                              "updateRequired": true, "updateAvailable": true, "downloadUrl": "https:x/dl",
                              "message": "New player"})")
                                    << QVariant(QJsonObject{{"currentVersion", "1.4.0"}, {"latestVersion", "1.6.0"},
                                           {"minVersion", "1.5.0"}, {"updateRequired", true}, {"updateAvailable", true},
                                           {"downloadUrl", "https:x/dl"}, {"message", "New player"}});
        // Flags are read leniently: the text "true" and the number 1 both count as false, and the
        // rest of the reply is still used.
        QTest::newRow("flags as text are false, null versions are the installed one")
            << QByteArray(R"({"updateRequired": "true", "updateAvailable": 1, "latestVersion": null})")
            << QVariant(QJsonObject{{"currentVersion", "1.4.0"}, {"latestVersion", "1.4.0"}, {"minVersion", "1.4.0"},
                   {"updateRequired", false}, {"updateAvailable", false}, {"downloadUrl", QJsonValue::Null},
                   {"message", QJsonValue::Null}});
        // Versions are stricter than flags: null falls back, but a value of another type rejects
        // the whole reply. An invalid QVariant marks such rows.
        QTest::newRow("a version as a number") << QByteArray(R"({"latestVersion": 2})") << QVariant();
        QTest::newRow("a message as a list") << QByteArray(R"({"message": ["a"]})") << QVariant();
        QTest::newRow("not an object") << QByteArray(R"([1])") << QVariant();
    }
    void readsTheAnswer()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QVariant, expected);
        CloudFixture fixture;
        fixture.cloud.on("GET", releasePath, FakeResponse::json(answer));
        FixedPackageInfo package;
        AppUpdateService service(fixture.client, package);
        const std::optional<AppUpdateInfo> info = await(service.checkForUpdate());
        // A mismatch ends the test here, so the condition below skips only the rows that rightly
        // expect no update.
        QCOMPARE(info.has_value(), expected.isValid());
        if (info) {
            const QJsonObject wanted = expected.toJsonObject();
            QCOMPARE(info->currentVersion, wanted["currentVersion"].toString());
            QCOMPARE(info->latestVersion, wanted["latestVersion"].toString());
            QCOMPARE(info->minVersion, wanted["minVersion"].toString());
            QCOMPARE(info->updateRequired, wanted["updateRequired"].toBool());
            QCOMPARE(info->updateAvailable, wanted["updateAvailable"].toBool());
            QCOMPARE(info->downloadUrl.value_or("<none>"), wanted["downloadUrl"].toString("<none>"));
            QCOMPARE(info->message.value_or("<none>"), wanted["message"].toString("<none>"));
        }
    }

    void failuresGiveNone_data() { addUnansweredRows(); }
    void failuresGiveNone()
    {
        QFETCH(Unanswered, unanswered);
        CloudFixture fixture;
        fixture.cloud.on("GET", releasePath, unansweredResponse(unanswered));
        FixedPackageInfo package;
        AppUpdateService service(fixture.client, package);
        // A 404, a dropped connection and an empty 200 all end in the same empty optional, and
        // none of them throws.
        QCOMPARE(await(service.checkForUpdate()), std::nullopt);
    }

    void anUnreadableInstalledVersionIsAnError()
    {
        CloudFixture fixture;
        FixedPackageInfo package;
        package.failing = true;
        AppUpdateService service(fixture.client, package);
        // The exception leaves the service's coroutine through its task and is rethrown by
        // await().
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, await(service.checkForUpdate()));
        // Counts requests to every path: the version is read before anything is sent.
        QCOMPARE(fixture.cloud.requests().size(), 0);
    }
};

// Needs no window system: a core application supplies the event loop that the requests and await()
// run on.
QTEST_GUILESS_MAIN(AppUpdateServiceTest)
#include "tst_app_update_service.moc"
