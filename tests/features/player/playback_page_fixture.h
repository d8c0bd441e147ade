#pragma once

// The playback page as the app shows it: the page file in a window of a layout tier,
// its controller made by the page from the offered services (a real cloud client
// against the fake cloud, the catalogue in memory), players that play nothing and
// recorded host services.

#include "app/shell/app_routes.h"
#include "core/api/api_client.h"
#include "core/content/cloud_content_sync_service.h"
#include "core/content/watch_progress_refresh_notifier.h"
#include "core/platform/platform_services.h"
#include "core/router/app_router.h"
#include "core/router/page_stack_model.h"
#include "core/state/qml_singleton_instance.h"
#include "core/state/service_offer.h"
#include "core/storage/secure_storage_service.h"
#include "core/widgets/dialog_service.h"
#include "features/player/fake_playback_engine.h"
#include "features/player/presentation/playback_controller.h"
#include "support/fake_cloud.h"
#include "support/fake_content_repository.h"
#include "support/fake_platform_services.h"
#include "support/gallery_window.h"
#include "support/memory_secure_store.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <chrono>

template <typename T> struct Offered {
    explicit Offered(T& instance) { ServiceOffer<T>::set(&instance); }
    ~Offered() { ServiceOffer<T>::set(nullptr); }
    Offered(const Offered&) = delete;
    Offered& operator=(const Offered&) = delete;
};

struct PlaybackPageFixture {
    tavrin::test::FakeCloud cloud;
    tavrin::test::MemorySecureStore store;
    SecureStorageService storage{store};
    ApiClient api{storage, cloud.baseUrl()};
    CloudContentSyncService sync{api, storage};
    tavrin::test::FakeContentRepository catalog;
    WatchProgressRefreshNotifier notifier;
    FakePlaybackEngineFactory engines;
    // The page was reached from a movie's page, where leaving it returns.
    AppRouter router{AppRoutes::table(), [] { return AuthStateKind::Authenticated; }, [] { return false; }};
    DialogService dialogs{nullptr};
    PlatformServices platform;
    FoldablePosture posture;
    tavrin::test::RecordingKeepAwake* keepAwake = nullptr;
    tavrin::test::MemoryClipboard* clipboard = nullptr;

    Offered<SecureStorageService> offeredStorage{storage};
    Offered<ApiClient> offeredApi{api};
    Offered<CloudContentSyncService> offeredSync{sync};
    Offered<ContentRepository> offeredCatalog{catalog};
    Offered<WatchProgressRefreshNotifier> offeredNotifier{notifier};
    Offered<PlaybackEngineFactory> offeredEngines{engines};
    Offered<PlatformServices> offeredPlatform{platform};
    Offered<FoldablePosture> offeredPosture{posture};
    Offered<PageNavigator> offeredNavigator{router};

    // Goes before the host services the page uses.
    mutable tavrin::test::GalleryWindow gallery;

    PlaybackPageFixture()
    {
        QmlSingletonInstance<AppRouter>::set(&router);
        QmlSingletonInstance<DialogService>::set(&dialogs);
        router.go(QStringLiteral("/movies/m1"));
        auto awake = std::make_unique<tavrin::test::RecordingKeepAwake>();
        keepAwake = awake.get();
        platform.setKeepAwake(std::move(awake));
        auto memoryClipboard = std::make_unique<tavrin::test::MemoryClipboard>();
        clipboard = memoryClipboard.get();
        platform.setClipboard(std::move(memoryClipboard));
        platform.setSystemVolume(std::make_unique<tavrin::test::MemorySystemVolume>());
    }

    void addMovie(const QString& id, const QString& name, const QString& url)
    {
        Movie movie;
        movie.id = id;
        movie.name = name;
        movie.streamUrl = url;
        catalog.movies.append(movie);
    }

    // Episodes 1 to `count` of season 1 of series "s1", with ids "e-1", "e-2", …
    void addSeason(int count)
    {
        for (int number = 1; number <= count; ++number) {
            Episode episode;
            episode.id = QStringLiteral("e-%1").arg(number);
            episode.name = QStringLiteral("Chapter %1").arg(number);
            episode.seasonNumber = 1;
            episode.episodeNumber = number;
            episode.seriesId = QStringLiteral("s1");
            episode.streamUrl = QStringLiteral("https://media.example/e-%1.mp4").arg(number);
            catalog.episodes.append(episode);
        }
    }

    // Pages of the router's stacks, the shown tab's and the ones above the tabs.
    int pageDepth() const { return router.rootStack()->count() + router.branchStack(router.currentBranch())->count(); }

    // Players report playing (with a two-hour length) as soon as they are asked to play.
    void playersPlay()
    {
        engines.onOpen = [](FakePlaybackEngine& engine, const QUrl&) { engine.playStartsPlaying = true; };
    }

    bool open(const QString& location, tavrin::test::GalleryTier tier = tavrin::test::GalleryTier::Wide,
        const QString& language = QStringLiteral("en"))
    {
        router.push(location);
        const QByteArray body = "PlaybackScreen {\n    anchors.fill: parent\n    focus: true\n    location: \""
            + location.toUtf8() + "\"\n}";
        if (!gallery.load(tier, language, body)) {
            return false;
        }
        // The router hands the page its route's typed arguments.
        const auto match = AppRoutes::table().match(location);
        item(QStringLiteral("playbackScreen"))
            ->setProperty("arguments", match ? match->route->arguments(*match) : QVariant());
        return true;
    }

    // The page as the router shows it, above the shell with the movie's page, so that
    // moving on to another episode puts a new page in its place.
    bool openInRouter(const QString& location, tavrin::test::GalleryTier tier)
    {
        router.push(location);
        return gallery.load(tier, QStringLiteral("en"), "RouterView {\n    anchors.fill: parent\n    focus: true\n}");
    }

    QQuickWindow* window() const { return gallery.fixture().window(); }
    QQuickItem* item(const QString& name) const { return gallery.fixture().item(name); }
    PlaybackController* controller() const
    {
        QQuickItem* page = item(QStringLiteral("playbackScreen"));
        return page ? page->findChild<PlaybackController*>() : nullptr;
    }
    FakePlaybackEngine* player() const { return engines.last(); }

    // Shown to the viewer: present, visible through its parents, and not faded out.
    bool shows(const QString& name) const
    {
        QQuickItem* found = item(name);
        if (!found) {
            return false;
        }
        for (QQuickItem* at = found; at; at = at->parentItem()) {
            if (!at->isVisible() || at->opacity() <= 0.01) {
                return false;
            }
        }
        return true;
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window(), key, modifiers);
    }

    void click(const QString& name)
    {
        QQuickItem* target = item(name);
        QVERIFY2(target, qPrintable(name));
        tavrin::test::clickCentre(window(), target);
    }
};
