/*
 * Checks how UserSettingsRepository reads and writes the catalogue refresh interval through a fake
 * cloud. Reading yields a number or nothing, while writing yields the number in the answer or,
 * without a usable one, the number that was sent. Both treat an empty body with status 200 as an
 * answer without a value. Error statuses are kept apart from that and must reach the caller as
 * ApiError.
 */
#include "core/api/api_error.h"
#include "core/services/user_settings_repository.h"
#include "services_cloud_fixture.h"
#include "support/await.h"

#include <QTest>

using namespace tavrin::test;

namespace {

const QString settingsPath = QStringLiteral("/users/me/settings");

} // namespace

class UserSettingsRepositoryTest : public QObject {
    Q_OBJECT

private slots:
    void fetch_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("integer") << QByteArray(R"({"catalogAutoRefreshMinutes": 1440})") << QVariant(1440);
        QTest::newRow("fraction truncated") << QByteArray(R"({"catalogAutoRefreshMinutes": 720.9})") << QVariant(720);
        // Text is not converted even when it holds digits, so "720" counts as no value.
        QTest::newRow("text") << QByteArray(R"({"catalogAutoRefreshMinutes": "720"})") << QVariant();
        QTest::newRow("missing") << QByteArray(R"({"theme": "dark"})") << QVariant();
        QTest::newRow("empty body") << QByteArray() << QVariant();
        // 1e12 is far above the largest int. It has to be limited before the conversion, since
        // casting a double that is out of range to int is undefined in C++.
        QTest::newRow("beyond int kept within it")
            << QByteArray(R"({"catalogAutoRefreshMinutes": 1e12})") << QVariant(std::numeric_limits<int>::max());
    }
    void fetch()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QVariant, expected);
        CloudFixture fixture;
        fixture.cloud.on("GET", settingsPath, answer.isEmpty() ? FakeResponse::empty(200) : FakeResponse::json(answer));
        UserSettingsRepository repository(fixture.client);
        const std::optional<int> minutes = await(repository.fetchCatalogAutoRefreshMinutes());
        QCOMPARE(minutes ? QVariant(*minutes) : QVariant(), expected);
    }

    void update_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("expected");
        QTest::newRow("the cloud's value") << QByteArray(R"({"catalogAutoRefreshMinutes": 90})") << 90;
        QTest::newRow("fraction truncated") << QByteArray(R"({"catalogAutoRefreshMinutes": 59.5})") << 59;
        // The test sends 60, so 60 in this and the next two rows shows that the sent value was
        // returned; the rows above expect 90 and 59 to tell the two apart.
        QTest::newRow("key missing: what was sent") << QByteArray(R"({"ok": true})") << 60;
        QTest::newRow("text: what was sent") << QByteArray(R"({"catalogAutoRefreshMinutes": "90"})") << 60;
        QTest::newRow("empty body: what was sent") << QByteArray() << 60;
    }
    void update()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, expected);
        CloudFixture fixture;
        fixture.cloud.on(
            "PATCH", settingsPath, answer.isEmpty() ? FakeResponse::empty(200) : FakeResponse::json(answer));
        UserSettingsRepository repository(fixture.client);
        QCOMPARE(await(repository.updateCatalogAutoRefreshMinutes(60)), expected);
        const QList<RecordedRequest> sent = fixture.cloud.requestsTo("PATCH", settingsPath);
        QCOMPARE(sent.size(), 1);
        // Compares the complete object, so the body may carry no other setting.
        QCOMPARE(sent.first().json().object(), (QJsonObject{{"catalogAutoRefreshMinutes", 60}}));
    }

    // A failed write must not look like an accepted one, so the fallback to the sent value does
    // not apply to error statuses.
    void failuresReachTheCaller()
    {
        CloudFixture fixture;
        fixture.cloud.on("GET", settingsPath, FakeResponse::empty(403));
        fixture.cloud.on("PATCH", settingsPath, FakeResponse::empty(400));
        UserSettingsRepository repository(fixture.client);
        QVERIFY_THROWS_EXCEPTION(ApiError, await(repository.fetchCatalogAutoRefreshMinutes()));
        QVERIFY_THROWS_EXCEPTION(ApiError, await(repository.updateCatalogAutoRefreshMinutes(60)));
    }
};

QTEST_GUILESS_MAIN(UserSettingsRepositoryTest)
#include "tst_user_settings_repository.moc"
