/*
 * Gathers the service pointers a playlist page works with and wraps those that may be missing, so
 * that a page can notify, confirm or reload without testing each pointer itself. The pointers are
 * plain and may be null, and each wrapper tests what it needs before its first use. The reload
 * remembers where the viewer was, hands the services on, and reports by comparing locations.
 */
#include "features/playlists/presentation/playlist_page_services.h"

#include "core/content/catalog_content_refresh.h"
#include "core/content/cloud_content_sync_service.h"
#include "core/content/content_repository.h"
#include "core/router/page_navigator.h"
#include "core/state/service_offer.h"
#include "core/storage/secure_storage_service.h"
#include "features/playlists/presentation/cubits/playlists_cubit.h"

PlaylistPageServices PlaylistPageServices::offered()
{
    PlaylistPageServices services;
    services.playlists = ServiceOffer<PlaylistsCubit>::find();
    services.storage = ServiceOffer<SecureStorageService>::find();
    services.prompts = ServiceOffer<ViewerPrompts>::find();
    services.navigator = ServiceOffer<PageNavigator>::find();
    services.syncService = ServiceOffer<CloudContentSyncService>::find();
    services.contentRepository = ServiceOffer<ContentRepository>::find();
    services.catalogNotifier = ServiceOffer<CatalogRefreshNotifier>::find();
    return services;
}

void PlaylistPageServices::notify(const QString& text, NoticeTone tone) const
{
    if (prompts) {
        prompts->showNotice(text, tone);
    }
}

QCoro::Task<std::optional<bool>> PlaylistPageServices::confirm(ConfirmRequest request) const
{
    if (!prompts) {
        co_return std::nullopt;
    }
    co_return co_await prompts->confirm(std::move(request));
}

QCoro::Task<bool> PlaylistPageServices::reloadAppContent(QObject* page) const
{
    // With one of the four missing nothing is reloaded and nobody is moved, so the page counts as
    // still shown.
    if (!syncService || !contentRepository || !catalogNotifier || !navigator) {
        co_return true;
    }
    // The services outlive the page; this struct, a member of the page, may not.
    PageNavigator* const shownBy = navigator;
    const QString shownAt = shownBy->location();
    CatalogReloadContext context;
    context.page = page;
    context.syncService = syncService;
    context.repository = contentRepository;
    context.catalogNotifier = catalogNotifier;
    context.router = navigator;
    // The playlist pages sit outside the home route: no home data to reach from here.
    co_await refreshAppContentAfterCatalogReload(std::move(context));
    // Reads locals alone, since `this` may be gone after the await. Location "/a" before and "/b"
    // now gives false.
    co_return shownBy->location() == shownAt;
}
