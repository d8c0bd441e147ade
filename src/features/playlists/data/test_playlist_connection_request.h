/*
 * Carries the fields of one connection test and turns them into a JSON body; two requests are
 * equal when their fields are.
 */
#pragma once

#include "features/playlists/data/playlist_source_type.h"

#include <QJsonObject>
#include <QString>
#include <optional>

// A source description tested before it is saved.
struct TestPlaylistConnectionRequest {
    PlaylistSourceType sourceType = PlaylistSourceType::Xtream;
    QString serverUrl;
    // PlaylistFormInput::testRequest fills the credentials only for an Xtream source.
    std::optional<QString> username;
    std::optional<QString> password;
    std::optional<QString> epgUrl;
    std::optional<QString> fetchUserAgent;
    std::optional<QString> fetchReferer;

    QJsonObject toJson() const;

    bool operator==(const TestPlaylistConnectionRequest&) const = default;
};
