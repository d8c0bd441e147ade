#pragma once

#include "core/platform/platform_services.h"

#include <QObject>
#include <QUrl>
#include <memory>

class ApiClient;
class AppRouter;
class AppShellMetrics;
class AuthCubit;
class AuthRepository;
class HomeExperienceCubit;
class LocaleController;
class Messages;
class ParentalLockService;
class ProfilesRepository;
class PlaylistsRepository;
class PlaylistsCubit;
class PlaylistCreation;
class SessionSteps;
class SecureKeyValueStore;
class SecureStorageService;
class CatalogRefreshNotifier;
class WatchProgressRefreshNotifier;
class DeviceRepository;
class TvPairingService;
class CloudContentSyncService;
class ContentRepository;
class ContentRepositoryImpl;
class UserSettingsRepository;
class AppUpdateService;
class TmdbArtworkService;
class ImageBytesFetcher;
class AppUpdateListener;
class AppUpdatePrompt;
class DialogService;
class NoticeService;
class ViewerPrompts;
class WindowPrompts;
class ParentalPinDialogs;
class ParentalPinPrompt;
class AccountActions;
class DeviceInfoService;
class FocusHighlightTracker;
class FoldablePosture;
class PageNavigator;
class ProfileSwitchEntry;
class TvMode;

// The service graph: every app-wide service, repository, notifier and state holder,
// built once in a fixed order, owned here for the whole run, offered to QML by type,
// and closed in order at the end. Building it does no I/O.
class AppRoot : public QObject {
    Q_OBJECT

public:
    struct Options {
        // The keychain items every store of the app addresses; a test hands in its own.
        SecureKeyValueStore* store = nullptr;
        QUrl apiBaseUrl;
        // The host's services (the runner's, or a test's fakes); the graph owns them.
        std::unique_ptr<PlatformServices> platform;
    };

    explicit AppRoot(Options options, QObject* parent = nullptr);
    ~AppRoot() override;

    // What pages may look up by type (ServiceOffer), in the order they are offered.
    // The user-settings repository and the router stay private to the graph; the
    // catalogue repository and the router are offered as their interfaces.
    struct Offers {
        ApiClient* apiClient;
        SecureStorageService* secureStorage;
        AuthRepository* authRepository;
        ProfilesRepository* profilesRepository;
        PlaylistsRepository* playlistsRepository;
        CloudContentSyncService* cloudContentSyncService;
        ContentRepository* contentRepository;
        AppUpdateService* appUpdateService;
        TvPairingService* tvPairingService;
        DeviceRepository* deviceRepository;
        ParentalLockService* parentalLockService;
        TmdbArtworkService* tmdbArtworkService;
        CatalogRefreshNotifier* catalogRefreshNotifier;
        WatchProgressRefreshNotifier* watchProgressRefreshNotifier;
        LocaleController* localeController;
        AuthCubit* authCubit;
        PlaylistsCubit* playlistsCubit;
        // What other features' pages reach of the two holders above.
        SessionSteps* sessionSteps;
        PlaylistCreation* playlistCreation;
        HomeExperienceCubit* homeExperienceCubit;
        DialogService* dialogService;
        NoticeService* noticeService;
        // What page logic raises confirmations and notices through.
        ViewerPrompts* viewerPrompts;
        // The parental PIN dialogs of the root window.
        ParentalPinPrompt* parentalPinPrompt;
        PlatformServices* platformServices;
        FoldablePosture* foldablePosture;
        // How page logic asks for navigation (the router).
        PageNavigator* pageNavigator;
        DeviceInfoService* deviceInfoService;
    };
    Offers offers() const;

    // Offers the graph's objects to pages by type (and the view-facing ones to QML as
    // singletons), then starts the router. The offers are withdrawn when the graph goes.
    void offerToQml();
    // Starts the automatic update check (the main window is up) and repeats it on each
    // return to the foreground until the update dialog was shown once.
    void listenForUpdates();
    // Closes the state holders and the REST client; the graph stays allocated until destroyed.
    void dispose();

    PlatformServices& platformServices() const { return *m_platform; }
    TvMode& tvMode() const { return *m_tvMode; }
    ApiClient& apiClient() const { return *m_apiClient; }
    SecureStorageService& secureStorage() const { return *m_secureStorage; }
    LocaleController& localeController() const { return *m_localeController; }
    AuthRepository& authRepository() const { return *m_authRepository; }
    AuthCubit& authCubit() const { return *m_authCubit; }
    PlaylistsCubit& playlistsCubit() const { return *m_playlistsCubit; }
    HomeExperienceCubit& homeExperienceCubit() const { return *m_homeExperienceCubit; }
    AppRouter& router() const { return *m_appRouter; }
    AppShellMetrics& shellMetrics() const { return *m_shellMetrics; }
    Messages& messages() const { return *m_messages; }
    DialogService& dialogService() const { return *m_dialogService; }
    NoticeService& noticeService() const { return *m_noticeService; }
    AppUpdatePrompt& appUpdatePrompt() const { return *m_appUpdatePrompt; }
    ParentalPinDialogs& parentalPinDialogs() const { return *m_parentalPinDialogs; }
    AccountActions& accountActions() const { return *m_accountActions; }
    ProfileSwitchEntry& profileSwitchEntry() const { return *m_profileSwitchEntry; }
    FocusHighlightTracker& focusHighlightTracker() const { return *m_focusHighlightTracker; }

private:
    void initializeDependencies(SecureKeyValueStore* store, const QUrl& apiBaseUrl);
    void handleLocaleChanged();
    void handleApplicationStateChanged(Qt::ApplicationState state);
    void emptyCatalogueCaches();

    std::unique_ptr<PlatformServices> m_platform;
    std::unique_ptr<SecureKeyValueStore> m_ownedStore;
    std::unique_ptr<SecureStorageService> m_secureStorage;
    std::unique_ptr<LocaleController> m_localeController;
    // Whether the TV layout is in force; settled before the first frame.
    std::unique_ptr<TvMode> m_tvMode;
    std::unique_ptr<DeviceInfoService> m_deviceInfo;
    std::unique_ptr<ApiClient> m_apiClient;
    std::unique_ptr<AuthRepository> m_authRepository;
    std::unique_ptr<ProfilesRepository> m_profilesRepository;
    std::unique_ptr<PlaylistsRepository> m_playlistsRepository;
    std::unique_ptr<CatalogRefreshNotifier> m_catalogRefreshNotifier;
    std::unique_ptr<WatchProgressRefreshNotifier> m_watchProgressRefreshNotifier;
    std::unique_ptr<CloudContentSyncService> m_cloudContentSyncService;
    std::unique_ptr<ContentRepositoryImpl> m_contentRepository;
    std::unique_ptr<UserSettingsRepository> m_userSettingsRepository;
    std::unique_ptr<PlaylistsCubit> m_playlistsCubit;
    std::unique_ptr<HomeExperienceCubit> m_homeExperienceCubit;
    std::unique_ptr<AppUpdateService> m_appUpdateService;
    std::unique_ptr<AppUpdateListener> m_appUpdateListener;
    std::unique_ptr<TvPairingService> m_tvPairingService;
    std::unique_ptr<DeviceRepository> m_deviceRepository;
    std::unique_ptr<TmdbArtworkService> m_tmdbArtworkService;
    std::unique_ptr<ImageBytesFetcher> m_imageBytesFetcher;
    std::unique_ptr<ParentalLockService> m_parentalLockService;
    std::unique_ptr<FoldablePosture> m_foldablePosture;
    std::unique_ptr<AuthCubit> m_authCubit;
    std::unique_ptr<AppRouter> m_appRouter;
    std::unique_ptr<AppShellMetrics> m_shellMetrics;
    // The texts of the view: the picked language, with none picked the system's.
    std::unique_ptr<Messages> m_messages;
    // The root window's confirmation dialog and notice bar, and page logic's way to both.
    std::unique_ptr<DialogService> m_dialogService;
    std::unique_ptr<NoticeService> m_noticeService;
    std::unique_ptr<WindowPrompts> m_windowPrompts;
    // Goes before the notice service it reports through.
    std::unique_ptr<AppUpdatePrompt> m_appUpdatePrompt;
    std::unique_ptr<ParentalPinDialogs> m_parentalPinDialogs;
    // Where "Switch Profile" of views outside the account pages (the kids-blocked
    // overlay) leads: the confirmation, with the parental PIN first where the lock asks.
    std::unique_ptr<AccountActions> m_accountActions;
    // Goes before the confirmation it leads to.
    std::unique_ptr<ProfileSwitchEntry> m_profileSwitchEntry;
    std::unique_ptr<FocusHighlightTracker> m_focusHighlightTracker;
    bool m_disposed = false;
    bool m_wasInBackground = false;
};
