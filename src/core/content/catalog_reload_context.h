#pragma once

#include "core/content/catalog_refresh_notifier.h"

#include <QPointer>
#include <functional>

class ContentRepository;
class ContentSyncService;
class HomeDataHolder;
class PageNavigator;

// What the catalogue reload hook reaches from the page that runs it: the page itself
// (while it exists it counts as shown), the app-wide services, the router, and the
// home data holder when the page sits inside the home route.
struct CatalogReloadContext {
    QPointer<QObject> page;
    ContentSyncService* syncService = nullptr;
    ContentRepository* repository = nullptr;
    CatalogRefreshNotifier* catalogNotifier = nullptr;
    PageNavigator* router = nullptr;
    // The live home data holder seen from the page, or null outside the home route.
    std::function<HomeDataHolder*()> findHomeDataHolder;
};
