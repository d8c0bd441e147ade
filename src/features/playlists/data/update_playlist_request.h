#pragma once

#include "features/playlists/data/playlist_source_type.h"

#include <QJsonObject>
#include <QString>
#include <optional>

// A changed description of a stored source. Activation is a request of its own.
struct UpdatePlaylistRequest {
    QString name;
    PlaylistSourceType sourceType = PlaylistSourceType::Xtream;
    QString serverUrl;
    // Left out, the cloud keeps the stored credential.
    std::optional<QString> username;
    std::optional<QString> password;
    // Always sent; none is sent as null and an empty text clears the stored value.
    std::optional<QString> epgUrl;
    std::optional<QString> fetchUserAgent;
    std::optional<QString> fetchReferer;

    QJsonObject toJson() const;

    bool operator==(const UpdatePlaylistRequest&) const = default;
};
