#pragma once

#include "features/playlists/data/create_playlist_request.h"
#include "features/playlists/data/playlist_source_type.h"
#include "features/playlists/data/test_playlist_connection_request.h"
#include "features/playlists/data/update_playlist_request.h"

#include <QString>
#include <optional>

struct Playlist;

// What the viewer typed into the playlist form, and the rules over it: which field
// is refused (as a message key), and the requests the cloud receives for a save or a
// connection test. Field validation runs only when the viewer saves or tests.
struct PlaylistFormInput {
    static constexpr int nameMaxLength = 100;
    static constexpr int userAgentMaxLength = 512;
    static constexpr int refererMaxLength = 2048;

    QString name;
    PlaylistSourceType sourceType = PlaylistSourceType::Xtream;
    QString serverUrl;
    QString username;
    QString password;
    QString epgUrl;
    QString fetchUserAgent;
    QString fetchReferer;
    bool makeActive = true;

    bool operator==(const PlaylistFormInput&) const = default;

    // The message key of a refused field, or none.
    static std::optional<QString> nameError(const QString& name);
    static std::optional<QString> urlError(const QString& url);
    // A blank guide address is fine; any other must pass the address rule.
    static std::optional<QString> optionalUrlError(const QString& url);
    // A user name or password: at most 256 characters, no control character.
    static std::optional<QString> credentialError(const QString& text);
    // The User-Agent is sent on as a request header: a control character would split it.
    static std::optional<QString> userAgentError(const QString& text);
    // A blank Referer is fine; any other must be an address with a host, of any scheme.
    static std::optional<QString> refererError(const QString& text);
    // The first refusal among the fields a save or a connection test sends on besides
    // the name (the address first; the credentials only for Xtream), or none.
    std::optional<QString> sentFieldsError() const;

    bool isValid() const;

    // The fields of a stored playlist; credentials stay empty (the cloud never hands
    // them out).
    static PlaylistFormInput prefilledFrom(const Playlist& playlist);

    CreatePlaylistRequest createRequest() const;
    // Blank credentials keep the stored ones; blank optional texts clear theirs.
    UpdatePlaylistRequest updateRequest() const;
    TestPlaylistConnectionRequest testRequest() const;

    // Editing an Xtream source with both credential fields left empty tests what the
    // cloud has stored.
    bool testsSavedCredentials(bool editing) const;
    // Xtream needs both credentials, unless the stored ones are tested.
    bool canTest(bool editing) const;
};
