/*
 * Fills the bundle of service pointers that the page controllers copy.
 */
#include "features/details/presentation/detail_page_services.h"

#include "core/content/cloud_content_sync_service.h"
#include "core/content/content_repository.h"
#include "core/router/page_navigator.h"
#include "core/services/tmdb_artwork_service.h"
#include "core/state/service_offer.h"
#include "core/storage/secure_storage_service.h"
#include "core/widgets/notice_service.h"

DetailPageServices DetailPageServices::offered()
{
    // Values are matched by position, so their order must follow the struct's fields. The cloud
    // service's full header is needed for its conversion to the ContentSyncService pointer.
    return {
        ServiceOffer<ContentRepository>::find(),
        ServiceOffer<CloudContentSyncService>::find(),
        ServiceOffer<SecureStorageService>::find(),
        ServiceOffer<NoticeService>::find(),
        ServiceOffer<TmdbArtworkService>::find(),
        ServiceOffer<PageNavigator>::find(),
    };
}
