#include "core/api/api_client.h"
#include "core/services/user_settings_repository.h"
#include "core/storage/secure_storage_service.h"
#include "features/playlists/data/playlists_exception.h"
#include "features/playlists/data/playlists_repository.h"
#include "features/playlists/presentation/cubits/playlists_cubit.h"
#include "memory_cloud_setting.h"
#include "playlists_client_fixture.h"
#include "support/await.h"
#include "support/fake_cloud.h"
#include "support/manual_one_shot_timer.h"
#include "support/memory_secure_store.h"
#include "support/qml_text.h"
#include "support/test_clock.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using tavrin::test::await;
using tavrin::test::FakeCloud;
using tavrin::test::FakeResponse;
using tavrin::test::waitUntil;

namespace {

const QString activeKey = QStringLiteral("active_playlist_id");
const QString minutesKey = QStringLiteral("catalog_auto_refresh_minutes");
const QString lastRunKey = QStringLiteral("last_catalog_auto_refresh_at_ms");

// The holder over the real repositories, talking to the fake cloud, with the clock
// and the timer in the test's hands.
struct Harness : PlaylistsClientFixture {
    MemoryCloudSetting cloudSetting;
    ManualOneShotTimer* timer = new ManualOneShotTimer;
    int catalogReloads = 0;
    PlaylistsCubit cubit{
        repository, storage, cloudSetting, [this] { ++catalogReloads; }, clock, std::unique_ptr<OneShotTimer>(timer)};
    QList<PlaylistsState> published;

    Harness()
    {
        QObject::connect(&cubit, &PlaylistsCubit::stateChanged, [this] { published.append(cubit.state()); });
    }

    const PlaylistsState& state() const { return cubit.state(); }
    int requests(const QByteArray& method, const QString& path) const { return cloud.count(method, path); }
    qint64 storedLastRun() const { return store.value(lastRunKey).value_or(QString()).toLongLong(); }
};

QStringList ids(const PlaylistsState& state)
{
    QStringList result;
    for (const auto& playlist : state.playlists) {
        result.append(playlist.id + (playlist.isActive ? QStringLiteral("*") : QString()));
    }
    return result;
}

} // namespace

class TestPlaylistsCubit : public QObject {
    Q_OBJECT

private slots:
    // Loading

    void loadOfAnAccountWithoutPlaylists()
    {
        Harness h;
        h.store.set(activeKey, QStringLiteral("stale"));
        h.store.set(minutesKey, QStringLiteral("720"));
        await(h.cubit.loadAsync());
        QVERIFY(h.state().initialised && !h.state().loading);
        QVERIFY(h.state().isEmpty());
        QVERIFY(!h.store.contains(activeKey));
        QVERIFY2(h.timer->armed().isEmpty(), "no active playlist, no timer");
        QVERIFY(h.published.first().loading);
    }

    void loadActivatesTheFirstPlaylistWhenNoneIsActive()
    {
        Harness h;
        h.playlists.playlists = {PlaylistsCloud::record("p1"), PlaylistsCloud::record("p2")};
        await(h.cubit.loadAsync());
        QCOMPARE(ids(h.state()), (QStringList{"p1*", "p2"}));
        QCOMPARE(h.requests("POST", "/playlists/p1/activate"), 1);
        QCOMPARE(h.requests("GET", "/playlists"), 2);
        QCOMPARE(h.store.value(activeKey), std::optional(QStringLiteral("p1")));
        QVERIFY(!h.state().loading && !h.state().mutating && !h.state().errorMessage);
        // The quiet refresh of the newly active Xtream source.
        QVERIFY(waitUntil([&] { return h.requests("POST", "/playlists/p1/refresh-catalog") == 1; }));
    }

    void failedAutoActivationIsReportedWithTheListUnchanged()
    {
        Harness h;
        h.playlists.playlists = {PlaylistsCloud::record("p1"), PlaylistsCloud::record("p2")};
        h.cloud.on("POST", "/playlists/*/activate", FakeResponse::empty(404));
        await(h.cubit.loadAsync());
        QCOMPARE(ids(h.state()), (QStringList{"p1", "p2"}));
        QCOMPARE(h.state().errorMessage,
            std::optional(QStringLiteral("No playlist was active on the server; auto-activation failed. Pick one from "
                                         "the list or add a new source. (Playlist not found)")));
        QVERIFY(h.state().initialised && !h.state().loading && !h.state().mutating);
        QVERIFY(!h.store.contains(activeKey));
    }

    void silentLoadOfTheSameListPublishesNothing()
    {
        Harness h;
        h.playlists.playlists = {PlaylistsCloud::record("p1", "m3u", true)};
        await(h.cubit.loadAsync());
        h.published.clear();
        await(h.cubit.loadAsync(true));
        QVERIFY(h.published.isEmpty());

        h.playlists.playlists = {PlaylistsCloud::record("p1", "m3u", true, "Renamed")};
        await(h.cubit.loadAsync(true));
        QCOMPARE(h.published.size(), 1);
        QCOMPARE(h.state().playlists.first().name, QStringLiteral("Renamed"));
    }

    void failedLoadKeepsTheListAndRecordsTheMessage()
    {
        Harness h;
        h.playlists.playlists = {PlaylistsCloud::record("p1", "m3u", true)};
        await(h.cubit.loadAsync());
        h.cloud.on("GET", "/playlists",
            FakeResponse::json(QJsonObject{{"message", "Database unavailable"}, {"errorCode", "DB_DOWN"}}, 500));
        await(h.cubit.loadAsync());
        QCOMPARE(ids(h.state()), QStringList{"p1*"});
        QCOMPARE(h.state().errorMessage, std::optional(QStringLiteral("Database unavailable")));
        QVERIFY(!h.state().loading);
    }

    void malformedListFailsTheLoadWithoutAPartialList()
    {
        Harness h;
        h.cloud.on("GET", "/playlists", FakeResponse::json(QJsonArray{PlaylistsCloud::record("p1"), QJsonObject{}}));
        await(h.cubit.loadAsync());
        QVERIFY(h.state().initialised && h.state().isEmpty());
        QVERIFY(h.state().errorMessage && h.state().errorMessage->contains("\"id\""));
    }

    // The shell and the first page both ask for the playlists as a profile is chosen:
    // one answer serves both, and a load asked for after it has come, or the reload
    // after a change, asks again.
    void loadsAskedForAtOnceShareOneAnswer()
    {
        PlaylistsClientFixture f;
        f.playlists.playlists = {PlaylistsCloud::record("p1", "m3u", true)};
        f.cloud.on("GET", "/users/me/settings", FakeResponse::json(QJsonObject{{"catalogAutoRefreshMinutes", 0}}));
        UserSettingsRepository settings{f.api};
        PlaylistsCubit cubit{f.repository, f.storage, settings, {}, f.clock, std::make_unique<ManualOneShotTimer>()};
        auto shell = cubit.loadAsync(true);
        auto page = cubit.loadAsync(false);
        await(std::move(shell));
        await(std::move(page));
        QCOMPARE(f.cloud.count("GET", "/users/me/settings"), 1);
        QCOMPARE(f.cloud.count("GET", "/playlists"), 1);
        QVERIFY(cubit.state().initialised && !cubit.state().loading);
        QCOMPARE(ids(cubit.state()), QStringList{"p1*"});

        await(cubit.loadAsync(true));
        QCOMPARE(f.cloud.count("GET", "/playlists"), 2);

        auto pull = cubit.loadAsync(true);
        await(cubit.deletePlaylistAsync(QStringLiteral("p1")));
        await(std::move(pull));
        QCOMPARE(f.cloud.count("GET", "/playlists"), 4);
        QVERIFY(cubit.state().isEmpty());
    }

    // Mutations

    void updateThatRenamesPublishesAndRefreshesTheActiveXtreamSource()
    {
        Harness h;
        h.playlists.playlists = {PlaylistsCloud::record("p1", "m3u", true)};
        await(h.cubit.loadAsync());
        UpdatePlaylistRequest request;
        request.name = QStringLiteral("Living room");
        request.sourceType = PlaylistSourceType::Xtream;
        request.serverUrl = QStringLiteral("panel.example");
        const Playlist updated = await(h.cubit.update(QStringLiteral("p1"), request));
        QCOMPARE(updated.name, QStringLiteral("Living room"));
        QCOMPARE(h.state().playlists.first().name, QStringLiteral("Living room"));
        QVERIFY(!h.state().mutating);
        QVERIFY(waitUntil([&] { return h.requests("POST", "/playlists/p1/refresh-catalog") == 1; }));
        QCOMPARE(h.catalogReloads, 0);
    }

    void deletingTheActivePlaylistActivatesTheOther()
    {
        Harness h;
        h.playlists.playlists = {PlaylistsCloud::record("p1", "m3u", true), PlaylistsCloud::record("p2", "m3u")};
        await(h.cubit.loadAsync());
        await(h.cubit.deletePlaylistAsync(QStringLiteral("p1")));
        QCOMPARE(ids(h.state()), QStringList{"p2*"});
        QCOMPARE(h.store.value(activeKey), std::optional(QStringLiteral("p2")));
        QVERIFY(!h.state().mutating && !h.state().errorMessage);
    }

    // A view's list keeps its rows (and so its focus and scroll position) when only a
    // flag of a playlist changes; only a deleted playlist's row goes.
    void listModelFollowsTheStateRowByRow()
    {
        Harness h;
        h.playlists.playlists = {PlaylistsCloud::record("p1", "m3u", true), PlaylistsCloud::record("p2", "m3u")};
        PlaylistListModel& model = *h.cubit.playlists();
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        await(h.cubit.loadAsync());
        QCOMPARE(model.rowCount(), 2);

        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
        await(h.cubit.activateAsync(QStringLiteral("p2")));
        QCOMPARE(resets.size() + removals.size() + inserts.size(), 0);
        QCOMPARE(model.data(model.index(0), PlaylistListModel::IsActiveRole), QVariant(false));
        QCOMPARE(model.data(model.index(1), PlaylistListModel::IsActiveRole), QVariant(true));

        await(h.cubit.deletePlaylistAsync(QStringLiteral("p1")));
        QCOMPARE(resets.size(), 0);
        QCOMPARE(removals.size(), 1);
        QCOMPARE(model.data(model.index(0), PlaylistListModel::IdRole), QVariant(QStringLiteral("p2")));
    }

    // A view starts the holder's operations through the singleton and compares the
    // source type by name.
    void viewsDriveTheHolderThroughTheSingleton()
    {
        Harness h;
        h.playlists.playlists = {PlaylistsCloud::record("p1", "m3u", true)};
        QmlSingletonInstance<PlaylistsCubit>::set(&h.cubit);
        tavrin::test::AppQmlEngine engine;
        const std::unique_ptr<QObject> view = tavrin::test::createFromQml(engine,
            "import QtQml\nimport QtQml.Models\nimport Tavrin\nInstantiator {\n"
            "    property bool loaded: PlaylistsCubit.state.initialised\n"
            "    function firstIsM3u() { return objectAt(0).sourceType === PlaylistSourceType.M3u }\n"
            "    function start() { PlaylistsCubit.load() }\n"
            "    model: PlaylistsCubit.playlists\n"
            "    delegate: QtObject { required property int sourceType }\n}");
        QVERIFY(view);
        QMetaObject::invokeMethod(view.get(), "start");
        QTRY_VERIFY(view->property("loaded").toBool());
        QVariant firstIsM3u;
        QMetaObject::invokeMethod(view.get(), "firstIsM3u", Q_RETURN_ARG(QVariant, firstIsM3u));
        QVERIFY(firstIsM3u.toBool());
        QmlSingletonInstance<PlaylistsCubit>::set(nullptr);
    }

    void failedMutationRecordsTheMessageAndFails()
    {
        Harness h;
        h.playlists.playlists = {PlaylistsCloud::record("p1", "m3u", true)};
        await(h.cubit.loadAsync());
        try {
            await(h.cubit.activateAsync(QStringLiteral("gone")));
            QFAIL("the activation should fail");
        } catch (const PlaylistsException& error) {
            QCOMPARE(error.message(), QStringLiteral("Playlist not found"));
            QCOMPARE(error.errorCode(), std::optional(QStringLiteral("NOT_FOUND")));
        }
        QCOMPARE(h.state().errorMessage, std::optional(QStringLiteral("Playlist not found")));
        QVERIFY(!h.state().mutating);
        QCOMPARE(ids(h.state()), QStringList{"p1*"});
    }

    void createIntoAnEmptyAccountEndsWithItActive()
    {
        Harness h;
        await(h.cubit.loadAsync());
        CreatePlaylistRequest request;
        request.name = QStringLiteral("First");
        request.sourceType = PlaylistSourceType::M3u;
        request.serverUrl = QStringLiteral("list.example/a.m3u");
        const Playlist created = await(h.cubit.create(request));
        QCOMPARE(ids(h.state()), QStringList{created.id + "*"});
        QVERIFY(!h.state().mutating);
    }

    // Catalogue probes and refreshes

    void refreshAlreadyRunningInTheCloudEndsQuietly()
    {
        Harness h;
        h.cloud.on("POST", "/playlists/*/refresh-catalog",
            FakeResponse::json(
                QJsonObject{{"message", "Sync running"}, {"errorCode", "CATALOG_SYNC_IN_PROGRESS"}}, 409));
        const auto result = await(h.cubit.refreshCloudCatalogAsync(QStringLiteral("p1"), true, false));
        QVERIFY(!result);
        QVERIFY(!h.state().catalogProbeLoadingId && !h.state().errorMessage);
        QCOMPARE(h.published.first().catalogProbeLoadingId, std::optional(QStringLiteral("p1")));
        QCOMPARE(h.cloud.requestsTo("POST", "/playlists/p1/refresh-catalog").first().query.queryItemValue("force"),
            QStringLiteral("1"));
    }

    void failedForegroundRefreshRecordsTheCloudMessage()
    {
        Harness h;
        h.cloud.on("POST", "/playlists/*/refresh-catalog",
            FakeResponse::json(QJsonObject{{"message", "Provider unreachable"}}, 502));
        QVERIFY(!await(h.cubit.refreshCloudCatalogAsync(QStringLiteral("p1"), false, false)));
        QCOMPARE(h.state().errorMessage, std::optional(QStringLiteral("Provider unreachable")));
        QVERIFY(!h.state().catalogProbeLoadingId);
    }

    void silentProbeLeavesAnotherPlaylistsMarkAlone()
    {
        Harness h;
        h.cloud.hold("POST", "/playlists/*/probe-catalog");
        auto foreground = h.cubit.probeCatalogAsync(QStringLiteral("b"));
        QVERIFY(waitUntil([&] { return h.cloud.heldCount() == 1; }));
        h.cloud.on("POST", "/playlists/*/probe-catalog", FakeResponse::json(QJsonObject{{"ok", true}}));
        QCOMPARE(h.state().catalogProbeLoadingId, std::optional(QStringLiteral("b")));

        QVERIFY(await(h.cubit.probeCatalogAsync(QStringLiteral("a"), true)).ok);
        QVERIFY(h.state().catalogProbes.contains("a"));
        QCOMPARE(h.state().catalogProbeLoadingId, std::optional(QStringLiteral("b")));

        await(h.cubit.probeCatalogAsync(QStringLiteral("b"), true));
        QVERIFY(!h.state().catalogProbeLoadingId);
        h.cloud.answerAllHeld(FakeResponse::json(QJsonObject{{"ok", false}}));
        QVERIFY(!await(std::move(foreground)).ok);
        QVERIFY(!h.state().catalogProbes.value("b")->ok);
    }

    void failedForegroundProbeRecordsAndFails()
    {
        Harness h;
        h.cloud.on("POST", "/playlists/*/probe-catalog", FakeResponse::empty(404));
        QVERIFY_THROWS_EXCEPTION(PlaylistsException, await(h.cubit.probeCatalogAsync(QStringLiteral("p1"))));
        QCOMPARE(h.state().errorMessage, std::optional(QStringLiteral("Playlist not found")));
        QVERIFY(!h.state().catalogProbeLoadingId);
    }

    // The auto-refresh schedule

    void storedIntervalIsNormalisedByLoad_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<std::optional<QString>>("afterwards");
        QTest::newRow("unlisted") << "30" << 720 << std::optional<QString>("720");
        QTest::newRow("negative") << "-5" << 0 << std::optional<QString>("-5");
        QTest::newRow("not a number") << "soon" << 0 << std::optional<QString>("soon");
        QTest::newRow("listed") << "2880" << 2880 << std::optional<QString>("2880");
    }
    void storedIntervalIsNormalisedByLoad()
    {
        QFETCH(QString, stored);
        QFETCH(int, minutes);
        QFETCH(std::optional<QString>, afterwards);
        Harness h;
        h.store.set(minutesKey, stored);
        await(h.cubit.loadAsync());
        QCOMPARE(h.state().catalogAutoRefreshMinutes, minutes);
        QCOMPARE(h.store.value(minutesKey), afterwards);
    }

    void cloudIntervalWinsAndLocalIsPushedOnlyWhenTheCloudHasNone_data()
    {
        QTest::addColumn<QString>("local");
        QTest::addColumn<std::optional<int>>("cloudValue");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("patches");
        QTest::newRow("cloud has none") << "1440" << std::optional<int>() << 1440 << 1;
        QTest::newRow("cloud differs") << "1440" << std::optional<int>(2880) << 2880 << 0;
        QTest::newRow("cloud unlisted") << "1440" << std::optional<int>(100) << 720 << 0;
        QTest::newRow("cloud agrees") << "1440" << std::optional<int>(1440) << 1440 << 0;
        QTest::newRow("both off, none in cloud") << "0" << std::optional<int>() << 0 << 0;
        QTest::newRow("cloud off") << "1440" << std::optional<int>(0) << 0 << 0;
    }
    void cloudIntervalWinsAndLocalIsPushedOnlyWhenTheCloudHasNone()
    {
        QFETCH(QString, local);
        QFETCH(std::optional<int>, cloudValue);
        QFETCH(int, minutes);
        QFETCH(int, patches);
        Harness h;
        h.store.set(minutesKey, local);
        h.cloudSetting.minutes = cloudValue;
        await(h.cubit.loadAsync());
        QCOMPARE(h.state().catalogAutoRefreshMinutes, minutes);
        QCOMPARE(h.cloudSetting.updates, patches ? QList<int>{local.toInt()} : QList<int>{});
        QCOMPARE(h.store.value(minutesKey).value_or("0").toInt(), minutes);
    }

    void cloudFailureKeepsTheLocalInterval()
    {
        Harness h;
        h.store.set(minutesKey, "1440");
        h.cloudSetting.failing = true;
        await(h.cubit.loadAsync());
        QCOMPARE(h.state().catalogAutoRefreshMinutes, 1440);
        QVERIFY(h.state().initialised && !h.state().errorMessage);
    }

    void switchingOnStartsTheClockSwitchingOffForgetsIt()
    {
        Harness h;
        h.playlists.playlists = {PlaylistsCloud::record("p1", "m3u", true)};
        await(h.cubit.loadAsync());
        QVERIFY(h.timer->armed().isEmpty());

        await(h.cubit.setCatalogAutoRefreshMinutesAsync(720));
        QCOMPARE(h.state().catalogAutoRefreshMinutes, 720);
        QCOMPARE(h.storedLastRun(), h.clock.nowMs());
        QCOMPARE(h.timer->pendingDelay(), std::optional<std::chrono::milliseconds>(12h));
        QCOMPARE(h.cloudSetting.minutes, std::optional(720));

        h.clock.advance(1h);
        await(h.cubit.setCatalogAutoRefreshMinutesAsync(0));
        QVERIFY(!h.timer->isActive());
        QVERIFY(!h.store.contains(minutesKey) && !h.store.contains(lastRunKey));

        h.clock.advance(1h);
        await(h.cubit.setCatalogAutoRefreshMinutesAsync(-3));
        QCOMPARE(h.state().catalogAutoRefreshMinutes, 0);
        await(h.cubit.setCatalogAutoRefreshMinutesAsync(1440));
        QCOMPARE(h.storedLastRun(), h.clock.nowMs());
        QCOMPARE(h.timer->pendingDelay(), std::optional<std::chrono::milliseconds>(24h));
        QCOMPARE(h.requests("POST", "/playlists/p1/probe-catalog"), 0);
    }

    void cloudFailureWhenSettingTheIntervalIsIgnored()
    {
        Harness h;
        h.cloudSetting.failing = true;
        await(h.cubit.setCatalogAutoRefreshMinutesAsync(2880));
        QCOMPARE(h.state().catalogAutoRefreshMinutes, 2880);
        QCOMPARE(h.store.value(minutesKey), std::optional(QStringLiteral("2880")));
    }

    void overdueRunStartsAtOnceOnReturnToTheForeground()
    {
        Harness h;
        h.playlists.playlists = {PlaylistsCloud::record("p1", "m3u", true)};
        h.store.set(minutesKey, "720");
        h.store.set(lastRunKey, QString::number(h.clock.nowMs()));
        h.cloudSetting.minutes = 720;
        await(h.cubit.loadAsync());
        QCOMPARE(h.timer->pendingDelay(), std::optional<std::chrono::milliseconds>(12h));

        h.clock.advance(13h);
        await(h.cubit.evaluateCatalogAutoRefreshDueAsync());
        QVERIFY(waitUntil([&] { return h.catalogReloads == 1; }));
        QCOMPARE(h.requests("POST", "/playlists/p1/probe-catalog"), 1);
        QVERIFY(waitUntil([&] { return h.storedLastRun() == h.clock.nowMs(); }));
        QVERIFY(waitUntil([&] { return h.timer->pendingDelay() == std::optional<std::chrono::milliseconds>(12h); }));
        QVERIFY(h.state().catalogProbes.contains("p1"));
        QVERIFY2(h.published.size() > 0 && !h.state().catalogProbeLoadingId, "the scheduled run is silent");
    }

    void scheduledRun_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<FakeResponse>("answer");
        QTest::addColumn<bool>("succeeds");
        const QJsonObject counts{
            {"ok", true}, {"live", QJsonObject()}, {"movie", QJsonObject()}, {"series", QJsonObject()}};
        QTest::newRow("xtream imported") << "xtream"
                                         << "refresh-catalog" << FakeResponse::json(counts) << true;
        QTest::newRow("xtream import already running")
            << "xtream"
            << "refresh-catalog" << FakeResponse::json(QJsonObject{{"errorCode", "CATALOG_SYNC_IN_PROGRESS"}}, 409)
            << false;
        QTest::newRow("xtream reply without counts")
            << "xtream"
            << "refresh-catalog" << FakeResponse::json(QJsonObject{{"ok", true}}) << false;
        QTest::newRow("m3u reachable") << "m3u"
                                       << "probe-catalog" << FakeResponse::json(QJsonObject{{"ok", true}}) << true;
        QTest::newRow("m3u unreachable") << "m3u"
                                         << "probe-catalog" << FakeResponse::json(QJsonObject{{"ok", false}}) << false;
        QTest::newRow("xmltv probe fails") << "xmltv"
                                           << "probe-catalog" << FakeResponse::empty(503) << false;
    }
    void scheduledRun()
    {
        QFETCH(QString, kind);
        QFETCH(QString, endpoint);
        QFETCH(FakeResponse, answer);
        QFETCH(bool, succeeds);
        Harness h;
        h.playlists.playlists = {PlaylistsCloud::record("p1", kind, true)};
        h.cloudSetting.minutes = 1440;
        await(h.cubit.loadAsync());
        h.cloud.on("POST", "/playlists/*/" + endpoint, answer);
        const qint64 switchedOn = h.storedLastRun();
        h.clock.advance(24h);
        h.timer->fire();
        QVERIFY(waitUntil([&] { return h.timer->isActive(); }));
        QCOMPARE(h.requests("POST", "/playlists/p1/" + endpoint), 1);
        QCOMPARE(h.catalogReloads, succeeds ? 1 : 0);
        QCOMPARE(h.timer->pendingDelay(), std::optional<std::chrono::milliseconds>(succeeds ? 24h : 900s));
        QCOMPARE(h.storedLastRun(), succeeds ? h.clock.nowMs() : switchedOn);
        QVERIFY2(!h.state().errorMessage, "the scheduled run records no error");
    }

    void timerFiringDuringARunDoesNothing()
    {
        Harness h;
        h.playlists.playlists = {PlaylistsCloud::record("p1", "xtream", true)};
        h.cloudSetting.minutes = 720;
        await(h.cubit.loadAsync());
        h.cloud.hold("POST", "/playlists/*/refresh-catalog");
        h.timer->fire();
        QVERIFY(waitUntil([&] { return h.cloud.heldCount() == 1; }));
        await(h.cubit.evaluateCatalogAutoRefreshDueAsync()); // arms the timer again
        h.timer->fire();
        QTest::qWait(50);
        QCOMPARE(h.cloud.heldCount(), 1);
        h.cloud.answerAllHeld(FakeResponse::json(h.playlists.refreshAnswer));
        QVERIFY(waitUntil([&] { return h.catalogReloads == 1; }));
    }

    void noActivePlaylistNeverArmsTheTimer()
    {
        Harness h;
        h.store.set(minutesKey, "720");
        await(h.cubit.loadAsync());
        await(h.cubit.evaluateCatalogAutoRefreshDueAsync());
        await(h.cubit.setCatalogAutoRefreshMinutesAsync(1440));
        QVERIFY(h.timer->armed().isEmpty());
    }

    // Sign-out, another account, shutdown

    void resetForgetsTheAccountAndCancelsTheTimer()
    {
        Harness h;
        h.playlists.playlists = {PlaylistsCloud::record("p1", "m3u", true)};
        h.cloudSetting.minutes = 720;
        await(h.cubit.loadAsync());
        QVERIFY(h.timer->isActive());

        h.cloud.hold("GET", "/playlists");
        auto inFlight = h.cubit.loadAsync();
        QVERIFY(waitUntil([&] { return h.cloud.heldCount() == 1; }));
        h.cubit.reset();
        QCOMPARE(h.state(), PlaylistsState{});
        QVERIFY(!h.timer->isActive());

        h.published.clear();
        h.cloud.answerAllHeld(FakeResponse::json(h.playlists.playlists));
        await(std::move(inFlight));
        QVERIFY2(h.published.isEmpty(), "the old account's answer is dropped");
        QVERIFY(!h.timer->isActive());
    }

    void closeCancelsTheTimerAndEndsWorkQuietly()
    {
        Harness h;
        h.playlists.playlists = {PlaylistsCloud::record("p1", "m3u", true)};
        h.cloudSetting.minutes = 720;
        await(h.cubit.loadAsync());
        h.cloud.hold("GET", "/playlists");
        auto inFlight = h.cubit.loadAsync(true);
        QVERIFY(waitUntil([&] { return h.cloud.heldCount() == 1; }));
        h.cubit.close();
        QVERIFY(!h.timer->isActive());
        h.published.clear();
        h.cloud.answerAllHeld(FakeResponse::json(h.playlists.playlists));
        await(std::move(inFlight));
        QVERIFY(h.published.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPlaylistsCubit)
#include "tst_playlists_cubit.moc"
