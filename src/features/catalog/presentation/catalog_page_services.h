#pragma once

class CatalogRefreshNotifier;
class CloudContentSyncService;
class ContentRepository;
class SecureStorageService;

// What the catalogue pages reach of the service graph. Pages made by QML take the
// offered services; tests hand in their own.
struct CatalogPageServices {
    ContentRepository* repository = nullptr;
    CatalogRefreshNotifier* catalogNotifier = nullptr;
    CloudContentSyncService* syncService = nullptr;
    SecureStorageService* storage = nullptr;

    static CatalogPageServices offered();
};
