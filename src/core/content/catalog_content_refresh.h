#pragma once

#include "core/content/catalog_reload_context.h"

#include <QCoroTask>

class CatalogRefreshNotifier;
class ContentRepository;
class ContentSyncService;

// After the catalogue changed: forgets the sync service's profile id and series
// progress, empties the repository's detail and list caches, then raises the
// catalogue notifier, so listeners that reload find every cache empty.
void applyCatalogContentRefresh(
    ContentSyncService& syncService, ContentRepository& repository, CatalogRefreshNotifier& catalogNotifier);

// Run by the pages that activate a playlist or reload its catalogue: clears the caches
// and raises the notifier as above, makes the home data reload in full when the page
// can reach it (a failing reload is ignored), and then brings the viewer back to home
// unless the page was closed meanwhile or home is already shown. Never fails.
QCoro::Task<> refreshAppContentAfterCatalogReload(CatalogReloadContext context);
