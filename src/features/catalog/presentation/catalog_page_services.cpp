/*
 * Collects the services the catalogue pages use by looking each one up through ServiceOffer.
 */
#include "features/catalog/presentation/catalog_page_services.h"

#include "core/content/catalog_refresh_notifier.h"
#include "core/content/cloud_content_sync_service.h"
#include "core/content/content_repository.h"
#include "core/state/service_offer.h"
#include "core/storage/secure_storage_service.h"

CatalogPageServices CatalogPageServices::offered()
{
    // The values are matched to the struct's fields by position, so this order has to follow their
    // declaration.
    return {
        ServiceOffer<ContentRepository>::find(),
        ServiceOffer<CatalogRefreshNotifier>::find(),
        ServiceOffer<CloudContentSyncService>::find(),
        ServiceOffer<SecureStorageService>::find(),
    };
}
