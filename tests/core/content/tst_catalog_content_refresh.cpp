// The catalogue reload hook: caches emptied before the notifier's listeners run, the
// home data reloaded when the page can reach it, and the way back to home.

#include "core/content/catalog_content_refresh.h"
#include "core/content/home_data_holder.h"
#include "support/await.h"
#include "support/fake_content_repository.h"
#include "support/fake_content_sync_service.h"
#include "support/recording_navigator.h"

#include <QCoroFuture>
#include <QPromise>
#include <QTest>

using namespace tavrin::test;
using namespace Qt::StringLiterals;

namespace {

// A home data holder whose reload ends when the test says so.
class ControlledHome final : public HomeDataHolder {
public:
    // Raised before the coroutine first suspends, so a test can check it as soon as the hook has
    // been started.
    int reloads = 0;
    // Read only after the reload was released, so it may be set at any time before finish().
    bool fails = false;

    QCoro::Task<> forceRefresh() override
    {
        ++reloads;
        // Suspends the hook here until finish() is called. If finish() came first, the reload
        // carries on without waiting.
        co_await m_done.future();
        if (fails) {
            throw std::runtime_error("the home data did not load");
        }
    }
    void finish() { m_done.finish(); }

    // The promise is started at once, so its future counts as running until finish() ends it.
    ControlledHome() { m_done.start(); }

private:
    QPromise<void> m_done;
};

// Contexts hold plain addresses of these members, so the fixture has to outlive any hook started
// from it.
struct HookFixture {
    FakeContentSyncService sync;
    FakeContentRepository repository;
    CatalogRefreshNotifier notifier;
    RecordingNavigator router;
    QObject page;
    ControlledHome home;

    CatalogReloadContext context(bool insideHome)
    {
        CatalogReloadContext context;
        context.page = &page;
        context.syncService = &sync;
        context.repository = &repository;
        context.catalogNotifier = &notifier;
        context.router = &router;
        // Outside home the finder stays unset, which stands for a page that cannot reach the home
        // data.
        if (insideHome) {
            context.findHomeDataHolder = [this] { return &home; };
        }
        return context;
    }
};

} // namespace

class TestCatalogContentRefresh : public QObject {
    Q_OBJECT

private slots:
    void cachesAreEmptyBeforeListenersRun();
    void aClosedPageChangesNothing();
    void returnsHomeUnlessAlreadyThere_data();
    void returnsHomeUnlessAlreadyThere();
    void navigatesOnlyAfterTheHomeReloadEnded();
    void aFailedHomeReloadStillReturnsHome();
    void aPageClosedDuringTheReloadStaysWhereItIs();
};

void TestCatalogContentRefresh::cachesAreEmptyBeforeListenersRun()
{
    HookFixture fixture;
    QStringList seenByListener;
    // Sender and receiver share a thread, so the listener runs inside the notification and
    // captures what had been called up to that moment.
    connect(&fixture.notifier, &CatalogRefreshNotifier::generationChanged, this,
        [&] { seenByListener = fixture.sync.calls + fixture.repository.calls; });

    applyCatalogContentRefresh(fixture.sync, fixture.repository, fixture.notifier);

    QCOMPARE(fixture.notifier.generation(), 1);
    // The two call lists are joined, sync first, so this proves that all three caches were emptied
    // before the listener ran, not in which order the two objects were called.
    QCOMPARE(seenByListener,
        (QStringList{u"invalidateProfileCache"_s, u"clearDetailCaches"_s, u"invalidatePreviewListCache"_s}));
}

void TestCatalogContentRefresh::aClosedPageChangesNothing()
{
    HookFixture fixture;
    // Home is reachable here, so a reload that ran despite the missing page would show up in
    // `reloads`.
    auto context = fixture.context(true);
    context.page = nullptr;

    await(refreshAppContentAfterCatalogReload(context));

    QCOMPARE(fixture.notifier.generation(), 0);
    QCOMPARE(fixture.sync.profileCacheInvalidations, 0);
    QVERIFY(fixture.repository.calls.isEmpty());
    QCOMPARE(fixture.home.reloads, 0);
    QVERIFY(fixture.router.requests.isEmpty());
}

void TestCatalogContentRefresh::returnsHomeUnlessAlreadyThere_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QStringList>("visited");
    QTest::newRow("the playlists page") << u"/settings/playlists"_s << QStringList{u"go /home"_s};
    QTest::newRow("home") << u"/home"_s << QStringList{};
    // Any place below /home counts as home, so the viewer is not pulled away from it.
    QTest::newRow("below home") << u"/home/continue"_s << QStringList{};
}

void TestCatalogContentRefresh::returnsHomeUnlessAlreadyThere()
{
    QFETCH(QString, location);
    QFETCH(QStringList, visited);
    HookFixture fixture;
    fixture.router.current = location;

    await(refreshAppContentAfterCatalogReload(fixture.context(false)));

    QCOMPARE(fixture.notifier.generation(), 1);
    QCOMPARE(fixture.sync.profileCacheInvalidations, 1);
    QCOMPARE(fixture.repository.previewInvalidations, 1);
    QCOMPARE(fixture.repository.detailCacheClears, 1);
    QCOMPARE(fixture.router.requests, visited);
}

void TestCatalogContentRefresh::navigatesOnlyAfterTheHomeReloadEnded()
{
    HookFixture fixture;
    fixture.router.current = u"/settings"_s;

    // The task runs up to the pending reload and then waits, so the checks before finish() see the
    // state in between: listeners notified, reload started, no navigation yet.
    auto hook = refreshAppContentAfterCatalogReload(fixture.context(true));
    QCOMPARE(fixture.home.reloads, 1);
    QCOMPARE(fixture.notifier.generation(), 1);
    QVERIFY(fixture.router.requests.isEmpty());

    fixture.home.finish();
    await(std::move(hook));
    QCOMPARE(fixture.router.requests, QStringList{u"go /home"_s});
}

void TestCatalogContentRefresh::aFailedHomeReloadStillReturnsHome()
{
    HookFixture fixture;
    fixture.router.current = u"/settings"_s;
    fixture.home.fails = true;

    auto hook = refreshAppContentAfterCatalogReload(fixture.context(true));
    fixture.home.finish();
    // Returns normally although the reload threw, so the hook has to swallow that failure instead
    // of passing it to its caller.
    await(std::move(hook));

    QCOMPARE(fixture.router.requests, QStringList{u"go /home"_s});
}

void TestCatalogContentRefresh::aPageClosedDuringTheReloadStaysWhereItIs()
{
    HookFixture fixture;
    fixture.router.current = u"/settings"_s;
    // Owned separately from the fixture so that it can be destroyed while the hook is waiting.
    auto page = std::make_unique<QObject>();
    auto context = fixture.context(true);
    context.page = page.get();

    auto hook = refreshAppContentAfterCatalogReload(context);
    // Must come before finish(), since the hook decides about navigation once the reload is over
    // and has to find the page gone by then.
    page.reset();
    fixture.home.finish();
    await(std::move(hook));

    // The caches were emptied and listeners notified before the page closed, and that stands. Only
    // the navigation is dropped.
    QCOMPARE(fixture.notifier.generation(), 1);
    QVERIFY(fixture.router.requests.isEmpty());
}

QTEST_GUILESS_MAIN(TestCatalogContentRefresh)
#include "tst_catalog_content_refresh.moc"
