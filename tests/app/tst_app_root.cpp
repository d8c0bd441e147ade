// The service graph on its own (no window): what it offers to pages, and how it
// wires the account's moments to the holders and caches that depend on them.

#include "app/app_root.h"
#include "app/app_shell_metrics.h"
#include "core/api/api_client.h"
#include "core/content/content_repository_impl.h"
#include "core/l10n/messages.h"
#include "core/localization/locale_controller.h"
#include "core/router/app_router.h"
#include "core/services/tmdb_artwork_service.h"
#include "core/services/user_settings_repository.h"
#include "core/state/qml_singleton_instance.h"
#include "core/state/service_offer.h"
#include "core/storage/secure_storage_keys.h"
#include "core/tv/focus_highlight_tracker.h"
#include "core/tv/tv_mode.h"
#include "core/widgets/dialog_service.h"
#include "core/widgets/notice_service.h"
#include "core/widgets/profile_switch_entry.h"
#include "features/auth/presentation/cubit/auth_cubit.h"
#include "features/parental/presentation/parental_pin_dialogs.h"
#include "features/playlists/presentation/cubits/playlists_cubit.h"
#include "linux_platform_services.h"
#include "stored_session.h"
#include "support/await.h"
#include "support/fake_cloud.h"
#include "support/memory_secure_store.h"
#include "support/qml_text.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlEngine>
#include <QTest>

using namespace tavrin::test;

namespace {

qsizetype readsOf(const MemorySecureStore& store, QLatin1StringView key)
{
    return store.calls().count(QStringLiteral("read:") + key);
}

} // namespace

class AppRootTest : public QObject {
    Q_OBJECT

private slots:
    // The view's texts follow the language picked in the graph's locale controller.
    void textsFollowThePickedLanguage()
    {
        FakeCloud cloud;
        MemorySecureStore store;
        AppRoot root(AppRoot::Options{&store, cloud.baseUrl(), linuxPlatformServices()});
        root.offerToQml();
        await(root.localeController().setLocale(QLocale(QStringLiteral("ar"))));
        QTRY_VERIFY(root.messages().isArabic());
        await(root.localeController().setLocale(QLocale(QStringLiteral("en"))));
        QTRY_VERIFY(!root.messages().isArabic());
        root.dispose();
    }

    // A store that answers at once hands the stored pick over while the graph is being built.
    void aStoredLanguageAnsweredAtOnceReachesTheTexts()
    {
        FakeCloud cloud;
        MemorySecureStore store;
        store.set(SecureStorageKeys::localeCode, "ar");
        AppRoot root(AppRoot::Options{&store, cloud.baseUrl(), linuxPlatformServices()});
        QTRY_VERIFY(root.messages().isArabic());
        QVERIFY(root.shellMetrics().rightToLeft());
        root.dispose();
    }

    void offersTheGraphByTypeAndKeepsItsOwnPrivate()
    {
        FakeCloud cloud;
        MemorySecureStore store;
        {
            AppRoot root(AppRoot::Options{&store, cloud.baseUrl(), linuxPlatformServices()});
            root.offerToQml();

            QCOMPARE(ServiceOffer<ApiClient>::find(), &root.apiClient());
            QCOMPARE(ServiceOffer<AuthCubit>::find(), &root.authCubit());
            QCOMPARE(ServiceOffer<PlaylistsCubit>::find(), &root.playlistsCubit());
            QCOMPARE(ServiceOffer<LocaleController>::find(), &root.localeController());
            // The catalogue repository is looked up by its interface and is the real one.
            QVERIFY(dynamic_cast<ContentRepositoryImpl*>(ServiceOffer<ContentRepository>::find()));
            // Used only inside the graph.
            QCOMPARE(ServiceOffer<UserSettingsRepository>::find(), nullptr);
            QCOMPARE(ServiceOffer<AppRouter>::find(), nullptr);
            QVERIFY_THROWS_EXCEPTION(std::logic_error, ServiceOffer<UserSettingsRepository>::get());
        }
        // Pages of a later graph never reach a destroyed one.
        QCOMPARE(ServiceOffer<ApiClient>::find(), nullptr);
        QCOMPARE(ServiceOffer<ContentRepository>::find(), nullptr);
    }

    // Page logic's confirmations and notices reach the dialog and notice the window shows.
    void offersOneWayToTheWindowsDialogAndNotices()
    {
        FakeCloud cloud;
        MemorySecureStore store;
        {
            AppRoot root(AppRoot::Options{&store, cloud.baseUrl(), linuxPlatformServices()});
            root.offerToQml();
            QCOMPARE(ServiceOffer<DialogService>::find(), &root.dialogService());
            QCOMPARE(ServiceOffer<NoticeService>::find(), &root.noticeService());
            QCOMPARE(QmlSingletonInstance<DialogService>::get(), &root.dialogService());
            QCOMPARE(QmlSingletonInstance<NoticeService>::get(), &root.noticeService());

            ViewerPrompts& prompts = ServiceOffer<ViewerPrompts>::get();
            prompts.showNotice(QStringLiteral("Saved"), NoticeTone::Success);
            QCOMPARE(root.noticeService().current(), "Saved");
            QCOMPARE(root.noticeService().tone(), NoticeTone::Success);

            auto answer = prompts.confirm({QStringLiteral("Delete?"), QStringLiteral("Gone for good."),
                QStringLiteral("Delete"), QStringLiteral("Keep"), true});
            QCOMPARE(root.dialogService().title(), "Delete?");
            root.dialogService().accept();
            QCOMPARE(await(std::move(answer)), std::optional<bool>(true));
            root.dispose();
        }
        QCOMPARE(ServiceOffer<ViewerPrompts>::find(), nullptr);
        QCOMPARE(QmlSingletonInstance<DialogService>::get(), nullptr);
    }

    // QML reaches the graph's own instances, never ones of its own making.
    void qmlSingletonsAreTheGraphs()
    {
        FakeCloud cloud;
        MemorySecureStore store;
        AppRoot root(AppRoot::Options{&store, cloud.baseUrl(), linuxPlatformServices()});
        root.offerToQml();
        QQmlEngine engine;
        const std::unique_ptr<QObject> probe = createFromQml(engine,
            "import QtQml\nimport Tavrin\nQtObject {\n"
            "    property QtObject dialogs: Dialogs\n"
            "    property QtObject notices: Notices\n"
            "    property QtObject shellMetrics: AppShellMetrics\n"
            "    property QtObject messages: Messages\n"
            "    property QtObject pinDialogs: ParentalPinDialogs\n"
            "    property QtObject tvMode: TvMode\n"
            "    property QtObject focusHighlight: FocusHighlightTracker\n"
            "    property QtObject profileSwitch: ProfileSwitch\n}");
        QVERIFY(probe);
        QCOMPARE(probe->property("dialogs").value<QObject*>(), &root.dialogService());
        QCOMPARE(probe->property("notices").value<QObject*>(), &root.noticeService());
        QCOMPARE(probe->property("shellMetrics").value<QObject*>(), &root.shellMetrics());
        QCOMPARE(probe->property("messages").value<QObject*>(), &root.messages());
        QCOMPARE(probe->property("pinDialogs").value<QObject*>(), &root.parentalPinDialogs());
        QCOMPARE(probe->property("tvMode").value<QObject*>(), &root.tvMode());
        QCOMPARE(probe->property("focusHighlight").value<QObject*>(), &root.focusHighlightTracker());
        QCOMPARE(probe->property("profileSwitch").value<QObject*>(), &root.profileSwitchEntry());
        root.dispose();
    }

    // Each graph has its own layout and host services: what one run of a test turned on
    // is gone with its graph, and a view without a graph starts in the desktop layout.
    void graphsShareNoLayoutOrHostServices()
    {
        FakeCloud cloud;
        MemorySecureStore store;
        PlatformServices* firstPlatform = nullptr;
        {
            AppRoot first(AppRoot::Options{&store, cloud.baseUrl(), linuxPlatformServices()});
            firstPlatform = &first.platformServices();
            await(first.tvMode().setTvLayoutEnabled(true, &first.secureStorage()));
            QVERIFY(first.tvMode().isTv());
            first.dispose();
        }
        {
            AppRoot second(AppRoot::Options{&store, cloud.baseUrl(), linuxPlatformServices()});
            QVERIFY(!second.tvMode().isTv());
            QVERIFY(&second.platformServices() != firstPlatform);
            second.offerToQml();
            QCOMPARE(ServiceOffer<PlatformServices>::find(), &second.platformServices());
            second.dispose();
        }

        AppQmlEngine withoutGraph;
        const std::unique_ptr<QObject> probe
            = createFromQml(withoutGraph, "import QtQml\nimport Tavrin\nQtObject { property bool tv: TvMode.isTv }");
        QVERIFY(probe);
        QVERIFY(!probe->property("tv").toBool());
        QVERIFY(TvMode::forEngine(withoutGraph));
    }

    void signingOutForgetsTheAccountsPlaylistsAndCachedTitles()
    {
        FakeCloud cloud;
        cloud.on("GET", "/playlists", FakeResponse::json(QJsonArray{}));
        cloud.on("GET", "/movies/m1", FakeResponse::json(QJsonObject{{"id", "m1"}, {"name", "Film"}}));
        MemorySecureStore store;
        storeSignedInSession(store);
        AppRoot root(AppRoot::Options{&store, cloud.baseUrl(), linuxPlatformServices()});
        ContentRepository& catalogue = *root.offers().contentRepository;

        await(root.playlistsCubit().loadAsync());
        QVERIFY(root.playlistsCubit().state().initialised);
        QVERIFY(await(catalogue.getMovieById("m1")).has_value());
        QVERIFY(await(catalogue.getMovieById("m1")).has_value());
        QCOMPARE(cloud.count("GET", "/movies/m1"), 1); // remembered

        await(root.authCubit().logoutAsync());
        QCOMPARE(root.authCubit().state().kind(), AuthStateKind::Unauthenticated);
        QCOMPARE(root.playlistsCubit().state(), PlaylistsState{});
        QVERIFY(await(catalogue.getMovieById("m1")).has_value());
        QCOMPARE(cloud.count("GET", "/movies/m1"), 2); // asked again after sign-out
        root.dispose();
    }

    // The shell's playlists are asked for as soon as a profile is chosen: from the stored
    // session after a restart, and again when the viewer picks a profile.
    void choosingAProfileLoadsThePlaylists()
    {
        FakeCloud cloud;
        const QJsonObject playlist{{"id", "p1"}, {"name", "Home"}, {"sourceType", "m3u"},
            {"serverUrl", "https://panel.example"}, {"isActive", true}, {"createdAt", "2024-01-01T00:00:00Z"}};
        cloud.on("GET", "/playlists", FakeResponse::json(QJsonArray{playlist}));
        cloud.on("POST", "/auth/refresh",
            FakeResponse::json(QJsonObject{{"accessToken", "new-access"}, {"refreshToken", "new-refresh"}}));
        MemorySecureStore store;
        storeSignedInSession(store);
        store.set("profile_id", "profile-1");
        store.set("profile_name", "Dana");
        store.set("server_connected", "true");
        AppRoot root(AppRoot::Options{&store, cloud.baseUrl(), linuxPlatformServices()});
        QCOMPARE(cloud.count("GET", "/playlists"), 0);

        await(root.authCubit().checkAuthStatusAsync());
        QCOMPARE(root.authCubit().state().kind(), AuthStateKind::Authenticated);
        QTRY_VERIFY(root.playlistsCubit().state().initialised);
        QCOMPARE(root.playlistsCubit().state().activeId(), QString("p1"));
        const qsizetype afterRestart = cloud.count("GET", "/playlists");
        QCOMPARE(afterRestart, 1);

        await(root.authCubit().switchProfileAsync());
        QCOMPARE(root.authCubit().state().kind(), AuthStateKind::AuthenticatedNoProfile);
        QCOMPARE(cloud.count("GET", "/playlists"), afterRestart);
        root.playlistsCubit().reset();
        await(root.authCubit().selectProfileAsync("profile-2", "Sami", false));
        QCOMPARE(root.authCubit().state().kind(), AuthStateKind::Authenticated);
        QTRY_VERIFY(root.playlistsCubit().state().initialised);
        QVERIFY(cloud.count("GET", "/playlists") > afterRestart);
        root.dispose();
    }

    void aRefusedRenewalSignsTheViewerOut()
    {
        FakeCloud cloud;
        cloud.on("GET", "/profiles", FakeResponse::empty(401));
        cloud.on("POST", "/auth/refresh", FakeResponse::json(QJsonObject{{"code", "REFRESH_TOKEN_INVALID"}}, 401));
        MemorySecureStore store;
        storeSignedInSession(store);
        AppRoot root(AppRoot::Options{&store, cloud.baseUrl(), linuxPlatformServices()});

        QVERIFY_THROWS_EXCEPTION(ApiError, await(root.apiClient().get("/profiles")));
        QTRY_COMPARE(root.authCubit().state().kind(), AuthStateKind::Unauthenticated);
        QVERIFY(!store.contains("access_token"));
        root.dispose();
    }

    void everyReturnToTheForegroundReevaluatesTheCatalogueSchedule()
    {
        FakeCloud cloud;
        const QJsonObject activePlaylist{{"id", "p1"}, {"name", "Home"}, {"sourceType", "xtream"},
            {"serverUrl", "panel.example"}, {"isActive", true}, {"createdAt", "2024-01-01T00:00:00Z"}};
        cloud.on("GET", "/playlists", FakeResponse::json(QJsonArray{activePlaylist}));
        MemorySecureStore store;
        storeSignedInSession(store);
        store.set(SecureStorageKeys::catalogAutoRefreshMinutes, "60");
        AppRoot root(AppRoot::Options{&store, cloud.baseUrl(), linuxPlatformServices()});
        await(root.playlistsCubit().loadAsync()); // a schedule exists only for an active playlist
        QVERIFY(root.playlistsCubit().state().active() && root.playlistsCubit().state().catalogAutoRefreshMinutes > 0);
        QTest::qWait(20);
        const auto key = SecureStorageKeys::lastCatalogAutoRefreshAtMs;
        const qsizetype before = readsOf(store, key);

        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive); // already in front: nothing
        QTest::qWait(20);
        QCOMPARE(readsOf(store, key), before);
        for (int resume = 1; resume <= 2; ++resume) {
            emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
            emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
            QTRY_COMPARE(readsOf(store, key), before + resume);
        }

        root.dispose();
        emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        QTest::qWait(20);
        QCOMPARE(readsOf(store, key), before + 2); // a disposed graph no longer listens
    }

    void pickingArabicTurnsTheTextDirectionAndTheTitleLanguage()
    {
        FakeCloud cloud;
        MemorySecureStore store;
        AppRoot root(AppRoot::Options{&store, cloud.baseUrl(), linuxPlatformServices()});
        QVERIFY(!root.shellMetrics().rightToLeft());

        await(root.localeController().setLocale(QLocale(QLocale::Arabic)));
        QVERIFY(root.shellMetrics().rightToLeft());
        QCOMPARE(root.offers().tmdbArtworkService->language(), QString("ar"));
        root.dispose();
    }
};

QTEST_MAIN(AppRootTest)
#include "tst_app_root.moc"
