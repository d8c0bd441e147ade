#pragma once

#include "features/playlists/data/playlist_source_type.h"

#include <QJsonObject>
#include <QString>
#include <optional>

// What the viewer registers as a new source.
struct CreatePlaylistRequest {
    QString name;
    PlaylistSourceType sourceType = PlaylistSourceType::Xtream;
    QString serverUrl;
    std::optional<QString> username;
    std::optional<QString> password;
    std::optional<QString> epgUrl;
    std::optional<QString> fetchUserAgent;
    std::optional<QString> fetchReferer;
    // Asks the cloud to make the new source the active one.
    bool activate = false;

    QJsonObject toJson() const;

    bool operator==(const CreatePlaylistRequest&) const = default;
};
