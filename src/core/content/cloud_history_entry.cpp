/*
 * Decodes a history row through the shared row readers; the series id stays unset when the row has
 * none.
 */
#include "core/content/cloud_history_entry.h"

#include "core/content/cloud_row_fields.h"

CloudHistoryEntry CloudHistoryEntry::fromJson(const QJsonObject& json)
{
    CloudHistoryEntry entry;
    entry.contentId = CloudRowFields::contentId(json);
    entry.contentType = CloudRowFields::contentType(json);
    entry.seriesId = CloudRowFields::seriesId(json);
    return entry;
}
