/*
 * Carries out the steps that follow a catalogue reload. The page pointer is checked twice, before
 * any service is touched and again after the home reload, because the page can be destroyed while
 * that is awaited.
 */
#include "core/content/catalog_content_refresh.h"

#include "core/content/content_logging.h"
#include "core/content/content_repository.h"
#include "core/content/content_sync_service.h"
#include "core/content/home_data_holder.h"
#include "core/router/page_navigator.h"
#include "core/router/routes.h"

using namespace Qt::StringLiterals;

void applyCatalogContentRefresh(
    ContentSyncService& syncService, ContentRepository& repository, CatalogRefreshNotifier& catalogNotifier)
{
    syncService.invalidateProfileCache();
    repository.clearDetailCaches();
    repository.invalidatePreviewListCache();
    catalogNotifier.notifyCatalogReloaded();
}

QCoro::Task<> refreshAppContentAfterCatalogReload(CatalogReloadContext context)
{
    if (!context.page) {
        co_return;
    }
    applyCatalogContentRefresh(*context.syncService, *context.repository, *context.catalogNotifier);

    // Calling an empty std::function would throw, so it is tested first; a null holder skips the
    // reload too.
    if (HomeDataHolder* home = context.findHomeDataHolder ? context.findHomeDataHolder() : nullptr) {
        try {
            // A failure is swallowed here so that the navigation below still happens.
            co_await home->forceRefresh();
        } catch (const std::exception& failure) {
            qCDebug(lcContent).noquote() << u"Home reload after the catalogue reload failed: "_s
                    + QString::fromUtf8(failure.what());
        } catch (...) { }
    }

    // The prefix test also leaves addresses below /home alone.
    if (context.page && !context.router->location().startsWith("/home"_L1)) {
        context.router->go(Routes::home());
    }
}
