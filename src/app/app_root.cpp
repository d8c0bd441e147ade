/*
 * Builds the app's services in dependency order, wires them to each other, lends them to C++
 * lookups and to QML, and takes them down again. The constructor builds and wires; offerToQml then
 * publishes the instances and starts the router, and listenForUpdates adds the update check once a
 * window exists. Signals from m_authCubit run through most of the wiring: they empty caches, load
 * the playlists and refresh the router. dispose stops the work but frees nothing, and the
 * destructor withdraws the offers before the objects go.
 */
#include "app/app_root.h"

#include "app/app_shell_metrics.h"
#include "app/shell/app_routes.h"
#include "core/api/api_client.h"
#include "core/content/catalog_content_refresh.h"
#include "core/content/catalog_refresh_notifier.h"
#include "core/content/cloud_content_sync_service.h"
#include "core/content/content_repository_impl.h"
#include "core/content/watch_progress_refresh_notifier.h"
#include "core/l10n/messages.h"
#include "core/layout/foldable_posture.h"
#include "core/localization/locale_controller.h"
#include "core/platform/platform_services.h"
#include "core/router/app_router.h"
#include "core/services/app_update_service.h"
#include "core/services/device_info_service.h"
#include "core/services/tmdb_artwork_service.h"
#include "core/services/user_settings_repository.h"
#include "core/state/qml_singleton_instance.h"
#include "core/state/service_offer.h"
#include "core/storage/secure_storage_service.h"
#include "core/storage/secure_store_adapter.h"
#include "core/tv/focus_highlight_tracker.h"
#include "core/tv/tv_mode.h"
#include "core/utils/clock.h"
#include "core/utils/detached_task.h"
#include "core/widgets/app_update_listener.h"
#include "core/widgets/app_update_prompt.h"
#include "core/widgets/dialog_service.h"
#include "core/widgets/image_bytes_fetcher.h"
#include "core/widgets/notice_service.h"
#include "core/widgets/profile_switch_entry.h"
#include "core/widgets/remote_image.h"
#include "core/widgets/window_prompts.h"
#include "features/auth/data/auth_repository.h"
#include "features/auth/presentation/cubit/auth_cubit.h"
#include "features/auth/presentation/widgets/account_actions.h"
#include "features/devices/data/device_repository.h"
#include "features/home/presentation/home_experience_cubit.h"
#include "features/pairing/data/tv_pairing_service.h"
#include "features/parental/parental_lock_service.h"
#include "features/parental/presentation/parental_pin_dialogs.h"
#include "features/playlists/data/playlists_repository.h"
#include "features/playlists/presentation/cubits/playlists_cubit.h"
#include "features/profiles/data/profiles_repository.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcAppRoot, "tavrin.app")

namespace {

// One place lists every offer, so offering and withdrawing can never disagree.
template <typename Visit> void forEachOffer(const AppRoot::Offers& offers, Visit visit)
{
    // A new member of Offers needs a line here too, or it is neither offered nor withdrawn.
    visit(offers.apiClient);
    visit(offers.secureStorage);
    visit(offers.authRepository);
    visit(offers.profilesRepository);
    visit(offers.playlistsRepository);
    visit(offers.cloudContentSyncService);
    visit(offers.contentRepository);
    visit(offers.appUpdateService);
    visit(offers.tvPairingService);
    visit(offers.deviceRepository);
    visit(offers.parentalLockService);
    visit(offers.tmdbArtworkService);
    visit(offers.catalogRefreshNotifier);
    visit(offers.watchProgressRefreshNotifier);
    visit(offers.localeController);
    visit(offers.authCubit);
    visit(offers.playlistsCubit);
    visit(offers.sessionSteps);
    visit(offers.playlistCreation);
    visit(offers.homeExperienceCubit);
    visit(offers.dialogService);
    visit(offers.noticeService);
    visit(offers.viewerPrompts);
    visit(offers.parentalPinPrompt);
    visit(offers.platformServices);
    visit(offers.foldablePosture);
    visit(offers.pageNavigator);
    visit(offers.deviceInfoService);
}

// The slot is chosen by the pointer's declared type in Offers, not by the object's class. That is
// how one object can be offered under more than one interface.
template <typename T> void offer(T* instance)
{
    ServiceOffer<T>::set(instance);
}
template <typename T> void withdraw(T* instance)
{
    // Clears the slot only while it still holds this instance, so a root that is destroyed after
    // another has made its offers leaves the newer ones in place.
    if (ServiceOffer<T>::find() == instance) {
        ServiceOffer<T>::set(nullptr);
    }
}

} // namespace

AppRoot::AppRoot(Options options, QObject* parent)
    : QObject(parent)
    , m_platform(options.platform ? std::move(options.platform) : std::make_unique<PlatformServices>())
{
    // The platform has already been moved into m_platform by the initialiser list, and the wiring
    // reads it from there. Only the store and the address are still taken from the options.
    initializeDependencies(options.store, options.apiBaseUrl);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &AppRoot::handleApplicationStateChanged);
}

AppRoot::~AppRoot()
{
    // Does nothing when runApplication has already called it; it matters for a root that is
    // destroyed without that call.
    dispose();
    // Must come before the resets below. offers() reads the members, and a member that was already
    // reset would give null, so withdraw would find no match and leave a dangling pointer in the
    // slot.
    forEachOffer(offers(), [](auto* instance) { withdraw(instance); });
    // The router and the state holders hear the services they use: they go first, after
    // the picture fetcher that asks the playlists holder for the active playlist.
    m_imageBytesFetcher.reset();
    m_appRouter.reset();
    m_authCubit.reset();
    m_homeExperienceCubit.reset();
    m_playlistsCubit.reset();
}

void AppRoot::initializeDependencies(SecureKeyValueStore* store, const QUrl& apiBaseUrl)
{
    // A store handed in stays the caller's to own. Without one the platform's store is created and
    // m_ownedStore keeps it alive, since the local pointer owns nothing.
    if (!store) {
        m_ownedStore = SecureStoreAdapter::createPlatformStorage();
        store = m_ownedStore.get();
    }
    m_secureStorage = std::make_unique<SecureStorageService>(*store);

    m_localeController = std::make_unique<LocaleController>(*m_secureStorage);
    // The handler uses m_tmdbArtworkService, m_shellMetrics and m_messages, which are created
    // further down. The locale must therefore not change before they exist, which is why loading
    // the stored choice ends this method.
    connect(m_localeController.get(), &LocaleController::localeChanged, this, &AppRoot::handleLocaleChanged);
    m_tvMode = std::make_unique<TvMode>(nullptr);
    // The description is fetched from the platform whenever the lambda is called, not once here.
    // The captured pointer is borrowed from m_platform.
    m_deviceInfo = std::make_unique<DeviceInfoService>(
        [platform = m_platform.get()]() -> const DeviceDescriptionProvider& { return platform->deviceDescription(); });

    // An empty address is what chooseApiBase returns when neither the option nor the environment
    // names one; the client's default base is used then.
    m_apiClient = std::make_unique<ApiClient>(
        *m_secureStorage, apiBaseUrl.isEmpty() ? ApiClient::defaultBaseUrl() : apiBaseUrl);
    m_authRepository = std::make_unique<AuthRepository>(*m_apiClient, *m_secureStorage, *m_deviceInfo);
    m_profilesRepository = std::make_unique<ProfilesRepository>(*m_apiClient);
    m_playlistsRepository = std::make_unique<PlaylistsRepository>(*m_apiClient);
    m_authRepository->setPlaylistsRepository(m_playlistsRepository.get());

    m_catalogRefreshNotifier = std::make_unique<CatalogRefreshNotifier>();
    m_watchProgressRefreshNotifier = std::make_unique<WatchProgressRefreshNotifier>();
    m_cloudContentSyncService = std::make_unique<CloudContentSyncService>(*m_apiClient, *m_secureStorage);
    m_contentRepository = std::make_unique<ContentRepositoryImpl>(*m_cloudContentSyncService, *m_apiClient);
    m_userSettingsRepository = std::make_unique<UserSettingsRepository>(*m_apiClient);
    // The callback looks up the three content objects through `this` when it runs, so the
    // playlists holder can trigger a catalogue refresh without being given them.
    m_playlistsCubit
        = std::make_unique<PlaylistsCubit>(*m_playlistsRepository, *m_secureStorage, *m_userSettingsRepository, [this] {
              applyCatalogContentRefresh(*m_cloudContentSyncService, *m_contentRepository, *m_catalogRefreshNotifier);
          });
    m_homeExperienceCubit = std::make_unique<HomeExperienceCubit>(*m_secureStorage);
    m_appUpdateService = std::make_unique<AppUpdateService>(*m_apiClient, m_platform->packageInfo());
    m_tvPairingService = std::make_unique<TvPairingService>(*m_apiClient);
    m_deviceRepository = std::make_unique<DeviceRepository>(*m_apiClient);
    m_tmdbArtworkService = std::make_unique<TmdbArtworkService>(*m_apiClient);
    m_parentalLockService = std::make_unique<ParentalLockService>(*m_secureStorage);
    m_foldablePosture = std::make_unique<FoldablePosture>();
    // Gives the artwork service the locale of this moment; handleLocaleChanged keeps it in step
    // afterwards.
    m_tmdbArtworkService->syncAppLocale(m_localeController->locale());
    // Remote pictures go through the active playlist's image proxy.
    m_imageBytesFetcher = std::make_unique<ImageBytesFetcher>(m_apiClient.get());
    // The active playlist is read from the holder at each call, and the connection below tells the
    // fetcher to check again after a state change. The lambda dereferences m_playlistsCubit, so it
    // must not run once that holder is reset.
    m_imageBytesFetcher->setActivePlaylistProvider([this] { return m_playlistsCubit->state().activeId(); });
    connect(m_playlistsCubit.get(), &PlaylistsCubit::stateChanged, m_imageBytesFetcher.get(),
        &ImageBytesFetcher::checkActivePlaylist);
    // Closes a circle: this holder needs the account repository, which needs the REST client,
    // while the client has to reach back to both. The client therefore gets its two callbacks only
    // after all three exist.
    m_authCubit = std::make_unique<AuthCubit>(*m_authRepository);

    // The REST client renews a refused session through the account repository, and
    // signs the viewer out through the state holder when the cloud refuses the renewal.
    m_apiClient->setOnRefreshToken([this] { return m_authRepository->refreshTokenOutcome(); });
    m_apiClient->setOnLogout([this] { m_authCubit->logout(); });

    // What belongs to one profile or one account is forgotten when that changes.
    connect(m_authCubit.get(), &AuthCubit::profileSelectionChanged, this, [this] {
        // The playlists holder is not reset here, unlike at sign-out: its playlists belong to the
        // account and outlast a change of profile.
        m_cloudContentSyncService->invalidateProfileCache();
        emptyCatalogueCaches();
    });
    connect(m_authCubit.get(), &AuthCubit::signedOut, this, [this] {
        m_playlistsCubit->reset();
        m_cloudContentSyncService->invalidateProfileCache();
        emptyCatalogueCaches();
    });
    connect(m_authCubit.get(), &AuthCubit::signedIn, this, [this](bool otherAccount) {
        // When the same account signs in again the playlists holder keeps its state. The profile
        // and catalogue caches are dropped either way.
        if (otherAccount) {
            m_playlistsCubit->reset();
        }
        m_cloudContentSyncService->invalidateProfileCache();
        emptyCatalogueCaches();
    });

    // The shell's playlist pill and switcher need the account's playlists from the moment
    // the shell shows: once a profile is chosen, and after a restart with a stored one.
    connect(m_authCubit.get(), &AuthCubit::stateChanged, this, [this, signedIn = false]() mutable {
        const AuthStateKind kind = m_authCubit->state().kind();
        // Loading counts as neither signed in nor signed out, so the flag is left as it was. The
        // sequence Authenticated, Loading, Authenticated thus loads the playlists once; treating
        // Loading as signed out would load them twice.
        if (kind == AuthStateKind::Loading) {
            return;
        }
        const bool nowSignedIn = kind == AuthStateKind::Authenticated;
        if (nowSignedIn && !signedIn) {
            m_playlistsCubit->load(true);
        }
        // Leaving Authenticated clears the flag, so the next sign-in loads the playlists again.
        signedIn = nowSignedIn;
    });

    // The router gets functions instead of values, so it sees the sign-in state and the TV layout
    // as they are when it asks.
    m_appRouter = std::make_unique<AppRouter>(
        AppRoutes::table(), [this] { return m_authCubit->state().kind(); }, [this] { return m_tvMode->isTv(); });
    // Qt calls directly connected slots in the order they were connected, so on a sign-in the
    // playlists load above is requested before the router refreshes.
    connect(m_authCubit.get(), &AuthCubit::stateChanged, m_appRouter.get(), &AppRouter::refresh);

    m_messages = std::make_unique<Messages>(nullptr);
    m_dialogService = std::make_unique<DialogService>(nullptr);
    m_noticeService = std::make_unique<NoticeService>(nullptr);
    m_windowPrompts = std::make_unique<WindowPrompts>(*m_dialogService, *m_noticeService);
    m_appUpdatePrompt = std::make_unique<AppUpdatePrompt>(nullptr, m_platform->urlLauncher());
    m_parentalPinDialogs = std::make_unique<ParentalPinDialogs>(nullptr);
    // Takes references to four objects, so all of them have to be created above this line.
    m_accountActions = std::make_unique<AccountActions>(
        *m_authCubit, *m_parentalLockService, *m_windowPrompts, *m_parentalPinDialogs);
    m_profileSwitchEntry = std::make_unique<ProfileSwitchEntry>(nullptr);
    m_profileSwitchEntry->setConfirmation(m_accountActions.get());
    m_focusHighlightTracker = std::make_unique<FocusHighlightTracker>(nullptr);

    m_shellMetrics = std::make_unique<AppShellMetrics>(nullptr);
    // The signal reports only later changes, so the present value is copied first. runApplication
    // settles the TV choice after this constructor has returned, and the connection below passes a
    // change on.
    m_shellMetrics->setTvLayout(m_tvMode->isTv());
    connect(m_tvMode.get(), &TvMode::changed, m_shellMetrics.get(),
        [this] { m_shellMetrics->setTvLayout(m_tvMode->isTv()); });

    // Last: a store that answers at once hands the pick to everything that follows the language.
    runDetached(lcAppRoot, "loading the language choice",
        [controller = m_localeController.get()] { return controller->load(); });
}

// Empties the repository's profile, detail and preview-list caches together. Its callers first
// invalidate the sync service's profile cache, because the repository is built on that service and
// could otherwise be refilled from it.
void AppRoot::emptyCatalogueCaches()
{
    m_contentRepository->clearProfileCaches();
    m_contentRepository->clearDetailCaches();
    m_contentRepository->invalidatePreviewListCache();
}

AppRoot::Offers AppRoot::offers() const
{
    // The values are matched to the members of Offers by position, so a change of order there has
    // to be repeated here. m_authCubit and m_playlistsCubit appear twice because they also serve
    // as sessionSteps and playlistCreation. The pointers are only lent; this root keeps ownership.
    return Offers{m_apiClient.get(), m_secureStorage.get(), m_authRepository.get(), m_profilesRepository.get(),
        m_playlistsRepository.get(), m_cloudContentSyncService.get(), m_contentRepository.get(),
        m_appUpdateService.get(), m_tvPairingService.get(), m_deviceRepository.get(), m_parentalLockService.get(),
        m_tmdbArtworkService.get(), m_catalogRefreshNotifier.get(), m_watchProgressRefreshNotifier.get(),
        m_localeController.get(), m_authCubit.get(), m_playlistsCubit.get(), m_authCubit.get(), m_playlistsCubit.get(),
        m_homeExperienceCubit.get(), m_dialogService.get(), m_noticeService.get(), m_windowPrompts.get(),
        m_parentalPinDialogs.get(), m_platform.get(), m_foldablePosture.get(), m_appRouter.get(), m_deviceInfo.get()};
}

void AppRoot::offerToQml()
{
    forEachOffer(offers(), [](auto* instance) { offer(instance); });
    // These are borrowed pointers, so the QML engine has to go before this root. runApplication
    // ensures that by declaring the engine after the root, since locals are destroyed in reverse
    // order.
    QmlSingletonInstance<LocaleController>::set(m_localeController.get());
    QmlSingletonInstance<AuthCubit>::set(m_authCubit.get());
    QmlSingletonInstance<HomeExperienceCubit>::set(m_homeExperienceCubit.get());
    QmlSingletonInstance<PlaylistsCubit>::set(m_playlistsCubit.get());
    QmlSingletonInstance<AppRouter>::set(m_appRouter.get());
    QmlSingletonInstance<AppShellMetrics>::set(m_shellMetrics.get());
    RemoteImage::setFetcher(m_imageBytesFetcher.get());
    QmlSingletonInstance<Messages>::set(m_messages.get());
    QmlSingletonInstance<DialogService>::set(m_dialogService.get());
    QmlSingletonInstance<NoticeService>::set(m_noticeService.get());
    QmlSingletonInstance<AppUpdatePrompt>::set(m_appUpdatePrompt.get());
    QmlSingletonInstance<ParentalPinDialogs>::set(m_parentalPinDialogs.get());
    QmlSingletonInstance<TvMode>::set(m_tvMode.get());
    QmlSingletonInstance<ProfileSwitchEntry>::set(m_profileSwitchEntry.get());
    QmlSingletonInstance<FocusHighlightTracker>::set(m_focusHighlightTracker.get());
    // Comes last, so that whatever the router's start sets off finds the services already offered.
    m_appRouter->start();
}

void AppRoot::listenForUpdates()
{
    // A second call keeps the existing listener, and after dispose none is made, because the REST
    // client behind the update service is closed by then.
    if (m_appUpdateListener || m_disposed) {
        return;
    }
    // The listener gets three functions: one asks for an update, one tells the current location
    // and one shows the prompt. Their captured pointers are borrowed, and dispose unmounts the
    // listener while the objects are still alive.
    m_appUpdateListener = std::make_unique<AppUpdateListener>(
        [service = m_appUpdateService.get()] { return service->checkForUpdate(); },
        [router = m_appRouter.get()] { return router->location(); },
        [prompt = m_appUpdatePrompt.get()](AppUpdateInfo info) { return prompt->show(std::move(info)); },
        Delay::real());
    m_appUpdateListener->scheduleCheck();
}

void AppRoot::handleLocaleChanged()
{
    // With no language picked the code is absent and becomes an empty string for the shell and the
    // messages. The artwork service takes the controller's locale instead, which needs no such
    // fallback.
    const std::optional<QString> code = m_localeController->languageCode();
    m_tmdbArtworkService->syncAppLocale(m_localeController->locale());
    m_shellMetrics->setPickedLanguage(code.value_or(QString()));
    m_messages->setPickedLanguage(code.value_or(QString()));
}

void AppRoot::handleApplicationStateChanged(Qt::ApplicationState state)
{
    // Any state but active counts as being away. On a desktop, losing the focus to another window
    // is already enough.
    if (state != Qt::ApplicationActive) {
        m_wasInBackground = true;
        return;
    }
    // An activation without an absence before it, such as the first one at start, is ignored.
    // Active, Inactive, Active runs the checks below once, because the flag is cleared on the
    // return.
    if (!m_wasInBackground || m_disposed) {
        return;
    }
    m_wasInBackground = false;
    m_playlistsCubit->evaluateCatalogAutoRefreshDue();
    // There is no listener until listenForUpdates has run, which happens only after the main
    // window has loaded.
    if (m_appUpdateListener) {
        m_appUpdateListener->resumed();
    }
}

// Stops the work without destroying anything, so the pointers lent to QML stay valid while the
// engine is torn down between this call in runApplication and the destructor.
void AppRoot::dispose()
{
    if (m_disposed) {
        return;
    }
    // Set before anything is closed, so a call that comes back here during the closing returns at
    // once.
    m_disposed = true;
    if (m_appUpdateListener) {
        m_appUpdateListener->unmount();
    }
    // From here on neither a change of application state nor one of locale reaches this object, so
    // no handler works on holders that are being closed.
    disconnect(qGuiApp, nullptr, this, nullptr);
    disconnect(m_localeController.get(), nullptr, this, nullptr);
    // The state holders close before the REST client that their repositories send requests
    // through, so the client goes last.
    m_playlistsCubit->close();
    m_homeExperienceCubit->close();
    m_authCubit->close();
    m_apiClient->close();
}
