/*
 * Drives HomeCubit through HomeCloudFixture, whose fake cloud, clock and timers let each test
 * decide what the server answers and how much time passes. A test sets the answers, starts a load,
 * refresh or removal, then checks the published states, the data held and the requests sent.
 * Request counts matter as much as the data, since they tell a real reload from one served by a
 * cache or skipped. Calls that must overlap are started without being awaited while the cloud
 * holds back a reply.
 */
#include "home_cloud_fixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace tavrin::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Keeps only the text before the first bracket, so "HomeLoaded(channels: 15, ...)" becomes
// "HomeLoaded".
QStringList stateNames(const QList<HomeState>& states)
{
    QStringList names;
    for (const auto& state : states) {
        names.append(homeStateText(state).section(u'(', 0, 0));
    }
    return names;
}

// Every state the holder publishes, in order.
struct StateRecorder {
    // Recording starts here, so states from earlier loads are not listed. The handler writes into
    // this object, and using context as receiver ends the connection when the recorder goes away.
    explicit StateRecorder(HomeCubit& cubit)
    {
        QObject::connect(&cubit, &HomeCubit::stateChanged, &context, [&] { states.append(cubit.state()); });
    }
    QStringList names() const { return stateNames(states); }
    QObject context;
    QList<HomeState> states;
};

} // namespace

class HomeCubitTest : public QObject {
    Q_OBJECT

private slots:
    void loadsShortListsAndContinueWatching()
    {
        HomeCloudFixture fixture;
        // Twenty titles are on offer per list, yet the loaded home must count 15, in line with the
        // limit sent in the request.
        fixture.answerCatalogue(20, QJsonArray{watchRow(u"m2"_s, 40), watchRow(u"m1"_s, 100)});
        StateRecorder recorder(fixture.cubit);

        await(fixture.cubit.loadHomeData());

        QCOMPARE(recorder.names(), QStringList({u"HomeLoading"_s, u"HomeLoaded"_s}));
        QCOMPARE(
            homeStateText(fixture.cubit.state()), u"HomeLoaded(channels: 15, movies: 15, series: 15, categories: 0)"_s);
        const auto moviesRequest = fixture.cloud.requestsTo("GET", u"/movies"_s).constFirst();
        QCOMPARE(moviesRequest.query.queryItemValue(u"limit"_s), u"15"_s);
        QCOMPARE(moviesRequest.query.queryItemValue(u"page"_s), u"1"_s);
        // The rows keep the cloud's order (the cards leave finished ones out) with their titles.
        QCOMPARE(fixture.continueIds(), QStringList({u"m2"_s, u"m1"_s}));
        QVERIFY(fixture.loaded().cwMoviesById.contains(u"m2"_s));
    }

    void anEmptyCatalogueIsLoadedNotAnError()
    {
        HomeCloudFixture fixture;
        fixture.answerCatalogue(0);
        await(fixture.cubit.loadHomeData());
        QCOMPARE(
            homeStateText(fixture.cubit.state()), u"HomeLoaded(channels: 0, movies: 0, series: 0, categories: 0)"_s);
    }

    void withoutAProfileTheListsStillLoad()
    {
        HomeCloudFixture fixture(std::nullopt);
        // A watch row is ready on the server, so the empty list below shows that it was not
        // requested, not that there was nothing to return.
        fixture.answerCatalogue(3, QJsonArray{watchRow(u"m1"_s, 10)});
        await(fixture.cubit.loadHomeData());
        QVERIFY(fixture.cubit.loaded());
        QCOMPARE(fixture.loaded().movies.size(), 3);
        QVERIFY(fixture.loaded().continueWatching.isEmpty());
        QCOMPARE(fixture.cloud.count("GET", u"/profiles/p1/continue-watching"_s), 0);
    }

    void reloadsOnlyWhenTheTokenChangesOrTheDataIsStale()
    {
        HomeCloudFixture fixture;
        fixture.answerCatalogue(2);
        await(fixture.cubit.loadHomeData());
        QCOMPARE(fixture.catalogueRequests(), 3);
        StateRecorder recorder(fixture.cubit);

        // Neither this load nor the silent one at 299 seconds reaches the server: the token is
        // unchanged and the data is not yet stale.
        await(fixture.cubit.loadHomeData());
        fixture.clock.advance(299s);
        await(fixture.cubit.loadHomeData(true));
        QCOMPARE(fixture.cloud.count("GET", u"/movies"_s), 1);

        // The clock now stands at 300 seconds, where the data becomes stale. The repository has
        // its own preview cache, which is emptied so that the reload shows up as a request.
        fixture.clock.advance(1s);
        fixture.repository.invalidatePreviewListCache();
        await(fixture.cubit.loadHomeData(true));
        QCOMPARE(fixture.cloud.count("GET", u"/movies"_s), 2);
        QVERIFY(recorder.names().isEmpty()); // silent, and equal data is not published again

        // No time passes here, so the reload is due to the notification. It is not silent, which
        // adds the first HomeLoading and HomeLoaded pair to the recorder.
        fixture.catalogNotifier.notifyCatalogReloaded();
        fixture.repository.invalidatePreviewListCache();
        await(fixture.cubit.loadHomeData());
        QCOMPARE(fixture.cloud.count("GET", u"/movies"_s), 3);

        // Switching profile also forces a load without the clock moving; it adds the second pair
        // of states.
        fixture.selectProfile(u"p2"_s);
        fixture.sync.invalidateProfileCache();
        fixture.repository.clearProfileCaches();
        await(fixture.cubit.loadHomeData());
        QCOMPARE(fixture.cloud.count("GET", u"/movies"_s), 4);
        QCOMPARE(recorder.names(), QStringList({u"HomeLoading"_s, u"HomeLoaded"_s, u"HomeLoading"_s, u"HomeLoaded"_s}));
    }

    void timeLimit_data()
    {
        QTest::addColumn<bool>("loadedBefore");
        QTest::newRow("first load") << false;
        QTest::newRow("silent reload of a loaded home") << true;
    }

    void timeLimit()
    {
        QFETCH(bool, loadedBefore);
        HomeCloudFixture fixture;
        fixture.answerCatalogue(2);
        // The earlier load must be stale and the preview cache empty, or the silent reload would
        // send no request for the cloud to hold.
        if (loadedBefore) {
            await(fixture.cubit.loadHomeData());
            fixture.clock.advance(HomeCubit::staleAfter);
            fixture.repository.invalidatePreviewListCache();
        }
        // Held only after the first load has finished; set earlier, that load would never get its
        // movies.
        fixture.cloud.hold("GET", u"/movies"_s);
        bool ended = false;
        // Started without await, since the held reply would block the test. The closure owns the
        // captures the coroutine uses, so it needs a named variable that outlives the call.
        auto load = [&]() -> QCoro::Task<> {
            co_await fixture.cubit.loadHomeData(loadedBefore);
            ended = true;
        };
        load();

        // Once the movies request is held the load is under way, and the newest timer is its time
        // limit.
        QTRY_COMPARE(fixture.cloud.heldCount(), 1);
        ManualOneShotTimer* limit = fixture.timers.last();
        QCOMPARE(limit->pendingDelay(), std::optional<std::chrono::milliseconds>(45s));
        // Fired by hand, so the 45 seconds do not really pass.
        limit->fire();
        QTRY_VERIFY(ended);

        // A time-out during a silent reload leaves the loaded lists in place; on a first load
        // there is nothing to keep, so an error is shown.
        if (loadedBefore) {
            QCOMPARE(fixture.loaded().movies.size(), 2);
        } else {
            QVERIFY(std::holds_alternative<HomeError>(fixture.cubit.state()));
            QCOMPARE(std::get<HomeError>(fixture.cubit.state()).message, u"Home load timed out"_s);
        }
    }

    void forceRefreshShowsLoadingAndAsksTheServer()
    {
        HomeCloudFixture fixture;
        fixture.answerCatalogue(2);
        await(fixture.cubit.loadHomeData());
        StateRecorder recorder(fixture.cubit);
        // The clock does not move and no cache is emptied by the test, so four movies instead of
        // two prove that the refresh went to the server.
        fixture.answerCatalogue(4);
        await(fixture.cubit.forceRefresh());
        QCOMPARE(recorder.names(), QStringList({u"HomeLoading"_s, u"HomeLoaded"_s}));
        QCOMPARE(fixture.loaded().movies.size(), 4);
    }

    void continueWatchingRefreshKeepsTheLists()
    {
        HomeCloudFixture fixture;
        fixture.answerCatalogue(2);
        StateRecorder recorder(fixture.cubit);
        await(fixture.cubit.reloadContinueWatchingOnly()); // not loaded: a full load
        QCOMPARE(recorder.names(), QStringList({u"HomeLoading"_s, u"HomeLoaded"_s}));
        QVERIFY(fixture.continueIds().isEmpty());

        // The server now offers five movies. Keeping two, with one movies request in total, shows
        // that only the watch rows were fetched again.
        fixture.answerCatalogue(5, QJsonArray{watchRow(u"m1"_s, 30)});
        await(fixture.cubit.reloadContinueWatchingOnly());
        QCOMPARE(fixture.continueIds(), QStringList{u"m1"_s});
        QCOMPARE(fixture.loaded().movies.size(), 2);
        QCOMPARE(fixture.cloud.count("GET", u"/movies"_s), 1);
    }

    void removal_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("remaining");
        QTest::newRow("removed") << 200 << QStringList{u"m2"_s};
        // When the server refuses the deletion, the row stays in the list.
        QTest::newRow("refused") << 500 << QStringList{u"m1"_s, u"m2"_s};
    }

    void removal()
    {
        QFETCH(int, status);
        QFETCH(QStringList, remaining);
        HomeCloudFixture fixture;
        fixture.answerCatalogue(3, QJsonArray{watchRow(u"m1"_s, 30), watchRow(u"m2"_s, 20)});
        fixture.cloud.on("DELETE", u"/profiles/*/progress/*"_s, FakeResponse::json(QJsonObject(), status));

        await(fixture.cubit.removeFromContinueWatching(u"m1"_s)); // not loaded: nothing sent
        QCOMPARE(fixture.cloud.count("DELETE", u"/profiles/p1/progress/m1"_s), 0);

        await(fixture.cubit.loadHomeData());
        await(fixture.cubit.removeFromContinueWatching(u"m1"_s));
        QCOMPARE(fixture.cloud.count("DELETE", u"/profiles/p1/progress/m1"_s), 1);
        QCOMPARE(fixture.continueIds(), remaining);
    }

    // A removal that ends after a newer reload removes the row from the newer data,
    // rather than bringing the older lists back.
    void removalAppliesToTheNewestState()
    {
        HomeCloudFixture fixture;
        fixture.answerCatalogue(2, QJsonArray{watchRow(u"m1"_s, 30), watchRow(u"m2"_s, 20)});
        await(fixture.cubit.loadHomeData());
        // Keeps the removal waiting while a whole refresh runs and finishes.
        fixture.cloud.hold("DELETE", u"/profiles/*/progress/*"_s);
        bool removed = false;
        auto remove = [&]() -> QCoro::Task<> {
            co_await fixture.cubit.removeFromContinueWatching(u"m1"_s);
            removed = true;
        };
        remove();
        QTRY_COMPARE(fixture.cloud.heldCount(), 1);

        fixture.answerCatalogue(6, QJsonArray{watchRow(u"m1"_s, 30), watchRow(u"m2"_s, 20)});
        fixture.cloud.hold("DELETE", u"/profiles/*/progress/*"_s);
        await(fixture.cubit.forceRefresh());
        QCOMPARE(fixture.loaded().movies.size(), 6);

        // The removal ends last. Six movies show that the refreshed lists survived (the older
        // state had two), and m2 alone shows that m1 was taken out of them.
        fixture.cloud.answerAllHeld(FakeResponse::json(QJsonObject()));
        QTRY_VERIFY(removed);
        QCOMPARE(fixture.loaded().movies.size(), 6);
        QCOMPARE(fixture.continueIds(), QStringList{u"m2"_s});
    }
};

QTEST_GUILESS_MAIN(HomeCubitTest)
#include "tst_home_cubit.moc"
