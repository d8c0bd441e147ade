// The playback page's controller as the page makes it: declared in QML, with its
// services taken from the service graph's offers and the host's registrations.

#include "core/api/api_client.h"
#include "core/content/cloud_content_sync_service.h"
#include "core/content/watch_progress_refresh_notifier.h"
#include "core/state/service_offer.h"
#include "core/storage/secure_storage_service.h"
#include "features/player/fake_playback_engine.h"
#include "features/player/presentation/playback_controller.h"
#include "support/fake_content_repository.h"
#include "support/fake_platform_services.h"
#include "support/memory_secure_store.h"
#include "support/qml_text.h"

#include <QTest>

using namespace tavrin::test;

namespace {

// Publishes the services a PlaybackController needs through ServiceOffer, then creates the
// controller from QML text and checks it from both sides. An Offered object publishes a pointer it
// does not own and withdraws it at the end of its scope. The order of declaration matters:
// services come first, then their offers, then the QML engine and the page, so that destruction
// removes the page before the offers and the offers before the services.
template <typename T> struct Offered {
    explicit Offered(T& instance) { ServiceOffer<T>::set(&instance); }
    // Resets the offer to null and does not restore an earlier one, so two overlapping offers of
    // the same type would end with none.
    ~Offered() { ServiceOffer<T>::set(nullptr); }
};

} // namespace

class PlaybackControllerQmlTest : public QObject {
    Q_OBJECT

private slots:
    void thePageDeclaresItAndItStartsWithTheGraphsServices()
    {
        MemorySecureStore store;
        SecureStorageService storage(store);
        ApiClient api(storage, QUrl(QStringLiteral("https://api.tavrin.test/api/v1/")));
        CloudContentSyncService sync(api, storage);
        FakeContentRepository catalog;
        Movie movie;
        movie.id = QStringLiteral("m1");
        movie.name = QStringLiteral("Clip");
        movie.streamUrl = QStringLiteral("https://media.test/m1.mp4");
        catalog.movies.append(movie);
        WatchProgressRefreshNotifier notifier;
        FakePlaybackEngineFactory engines;
        engines.onOpen = [](FakePlaybackEngine& engine, const QUrl&) { engine.playStartsPlaying = true; };
        // Each offer needs a named variable: an unnamed temporary would withdraw its service again
        // at the end of the statement.
        const Offered<SecureStorageService> offeredStorage(storage);
        const Offered<ApiClient> offeredApi(api);
        const Offered<CloudContentSyncService> offeredSync(sync);
        // The type is spelled out because offers are kept by type. Left to deduction, this one
        // would be made for FakeContentRepository instead of the ContentRepository interface.
        const Offered<ContentRepository> offeredCatalog(catalog);
        const Offered<WatchProgressRefreshNotifier> offeredNotifier(notifier);
        const Offered<PlaybackEngineFactory> offeredEngines(engines);
        const std::unique_ptr<PlatformServices> platform = fakePlatformServices();
        const Offered<PlatformServices> offeredPlatform(*platform);
        FoldablePosture posture;
        const Offered<FoldablePosture> offeredPosture(posture);

        PlaybackRouteArguments arguments;
        arguments.contentId = QStringLiteral("m1");
        arguments.contentType = QStringLiteral("movie");
        arguments.startPosition = 0;
        AppQmlEngine engine;
        // The four properties are bindings into the controller's nested objects, so they follow it
        // as it starts. They also show that QML can reach those objects and the Playing enum value
        // by name. The route arguments go in with the creation, not by a later assignment.
        std::unique_ptr<QObject> page = createFromQml(engine,
            "import QtQml\nimport Tavrin\n"
            "PlaybackController {\n"
            "    property bool playing: transport.playing\n"
            "    property int speeds: menus.speedMenu.count\n"
            "    property bool controlsShown: controls.visible\n"
            "    property bool shownPlaying: state.phase === PlaybackStartState.Playing\n"
            "}",
            {{QStringLiteral("arguments"), QVariant::fromValue(arguments)}});
        QVERIFY(page);
        auto* controller = qobject_cast<PlaybackController*>(page.get());
        QVERIFY(controller);

        QTRY_COMPARE(controller->state().phase, PlaybackStartState::Phase::Playing);
        // The title is looked up once, with the id from the arguments, so creation in QML must not
        // load it twice.
        QCOMPARE(catalog.calls, QStringList{"getMovieById:m1"});
        QVERIFY(page->property("playing").toBool());
        QCOMPARE(page->property("speeds").toInt(), 7);
        QVERIFY(page->property("controlsShown").toBool());
        QVERIFY(page->property("shownPlaying").toBool());

        // The page is destroyed without a call to close(), and the player still has to go with it.
        page.reset();
        QVERIFY(!engines.last());
    }
};

QTEST_MAIN(PlaybackControllerQmlTest)
#include "tst_playback_controller_qml.moc"
