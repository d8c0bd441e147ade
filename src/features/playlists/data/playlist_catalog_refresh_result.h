#pragma once

#include <QJsonValue>

// A finished cloud import of an Xtream catalogue. The reply's counts are verified but
// not kept: that a result exists is the whole message.
struct PlaylistCatalogRefreshResult {
    // Strict: throws PlaylistReplyFormatError when a count group is missing or not an
    // object, or a field has another type than its own.
    static PlaylistCatalogRefreshResult fromJson(const QJsonValue& json);

    bool operator==(const PlaylistCatalogRefreshResult&) const = default;
};
