/*
 * Decodes a favorites row through the shared row readers, so both key spellings of its fields are
 * accepted.
 */
#include "core/content/cloud_favorite.h"

#include "core/content/cloud_row_fields.h"

CloudFavorite CloudFavorite::fromJson(const QJsonObject& json)
{
    CloudFavorite favorite;
    favorite.contentId = CloudRowFields::contentId(json);
    favorite.contentType = CloudRowFields::contentType(json);
    return favorite;
}
