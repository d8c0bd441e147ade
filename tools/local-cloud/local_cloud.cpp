/*
 * Puts a seeded account, catalogue, profile library and generated media behind a local HTTP server
 * as a table of routes. The constructor seeds the playlists and the library of each profile, then
 * registers the routes group by group, with the catch-all last. A request to a route made by
 * route() has its bearer token checked where the route asks for it, then runs the handler, and its
 * answer is reported by logged(). Handlers share m_account and m_library, so what one request
 * changes, later ones see.
 */
#include "local_cloud.h"

#include "cloud_answers.h"

using namespace Qt::StringLiterals;
using namespace cloud_answers;

// m_server is declared before m_catalogue in the class, so it is already constructed when its
// origin is read here. The order of declaration decides this, not the order of this list.
LocalCloud::LocalCloud(Settings settings, QObject* parent)
    : QObject(parent)
    , m_catalogue(m_server.origin())
    , m_account(settings.email, settings.password, settings.pin)
    , m_media(settings.cacheFolder, settings.mediaSeconds)
{
    // The port is not known until the server exists, so the playlist addresses are built from its
    // origin at run time.
    const QUrl origin = m_server.origin();
    QUrl xtream = origin;
    xtream.setPath(u"/xtream"_s);
    QUrl m3u = origin;
    m3u.setPath(u"/playlists/local.m3u"_s);
    // Seeds go through the same addPlaylist() as "POST playlists", with fixed ids. The Xtream
    // entry carries the activate flag; the M3U entry below does not.
    m_account.addPlaylist(QJsonObject{{u"id"_s, u"playlist-xtream"_s}, {u"name"_s, u"Local Xtream"_s},
        {u"sourceType"_s, u"xtream"_s}, {u"serverUrl"_s, xtream.toString()}, {u"username"_s, u"viewer"_s},
        {u"password"_s, u"set"_s}, {u"activate"_s, true}});
    m_account.addPlaylist(QJsonObject{{u"id"_s, u"playlist-m3u"_s}, {u"name"_s, u"Local M3U"_s},
        {u"sourceType"_s, u"m3u"_s}, {u"serverUrl"_s, m3u.toString()}});

    // Something to see in the favorites, the history and "continue watching" of each profile.
    const QList<CloudAccount::Profile>& profiles = m_account.profiles();
    for (const CloudAccount::Profile& profile : profiles) {
        const QList<SeedCatalogue::Title> channels = m_catalogue.titles(SeedCatalogue::Kind::Live, profile.isKids);
        const QList<SeedCatalogue::Title> movies = m_catalogue.titles(SeedCatalogue::Kind::Movie, profile.isKids);
        const QList<SeedCatalogue::Title> series = m_catalogue.titles(SeedCatalogue::Kind::Series, profile.isKids);
        // Start index into the title lists, halved for movies. For a kids profile the favorites
        // are channels 90, 95 and 100 and movies 45, 52 and 59; for the others, channels 0, 5 and
        // 10 and movies 0, 7 and 14. at() needs the index to exist, so a kids profile needs at
        // least 101 channels and 60 movies in its lists.
        const int offset = profile.isKids ? 90 : 0;
        for (int i = 0; i < 3; ++i) {
            m_library.addFavorite(profile.id, channels.at(offset + i * 5).id, u"live"_s);
            m_library.addFavorite(profile.id, movies.at(offset / 2 + i * 7).id, u"movie"_s);
            m_library.recordWatch(profile.id,
                QJsonObject{{u"contentId"_s, movies.at(offset / 2 + i).id}, {u"contentType"_s, u"movie"_s}});
            m_library.recordWatch(
                profile.id, QJsonObject{{u"contentId"_s, channels.at(offset + i).id}, {u"contentType"_s, u"live"_s}});
            // Positions are spread over the running time so that the three movies differ. With 180
            // seconds they are 36, 72 and 108. Multiplying before dividing keeps the integer
            // division from rounding early.
            m_library.saveProgress(profile.id,
                QJsonObject{{u"contentId"_s, movies.at(offset / 2 + i).id}, {u"contentType"_s, u"movie"_s},
                    {u"positionSeconds"_s, settings.mediaSeconds * (i + 1) / 5},
                    {u"durationSeconds"_s, settings.mediaSeconds}});
        }
        // Needs at least 26 series for a kids profile and 2 for the others, as at() does not
        // accept an index past the end.
        const SeedCatalogue::Title& show = series.at(profile.isKids ? 25 : 1);
        m_library.addFavorite(profile.id, show.id, u"series"_s);
        // The episode id is the show's id with a suffix, so show "x" gives "x-s1e2". The show's
        // own id goes along as seriesId, which the progress route can filter by.
        const QString episode = show.id + u"-s1e2"_s;
        m_library.recordWatch(profile.id,
            QJsonObject{{u"contentId"_s, episode}, {u"contentType"_s, u"episode"_s}, {u"seriesId"_s, show.id}});
        // One third of the way in: 60 of 180 seconds.
        m_library.saveProgress(profile.id,
            QJsonObject{{u"contentId"_s, episode}, {u"contentType"_s, u"episode"_s}, {u"seriesId"_s, show.id},
                {u"positionSeconds"_s, settings.mediaSeconds / 3}, {u"durationSeconds"_s, settings.mediaSeconds}});
    }

    addAuthRoutes();
    addProfileRoutes();
    addLibraryRoutes();
    addPlaylistRoutes();
    addCatalogueRoutes();
    addDetailsRoutes();
    addAccountRoutes();
    addMediaRoutes();
    addFallbacks();
    // Requests are logged here, not kept: the server would otherwise remember every one.
    connect(&m_server, &tavrin::test::FakeCloud::requestReceived, this, [this] { m_server.clearRequests(); });
}

// Wraps the handler so that the token check comes before it and both outcomes are logged. Handlers
// of signed-in routes therefore need no check of their own. The wrapper is kept by the server and
// captures `this`, which holds because the server is a member of this object.
void LocalCloud::route(const QByteArray& method, const QString& path, Handler handler, bool signedIn)
{
    m_server.on(method, path, [this, handler = std::move(handler), signedIn](const Request& request) {
        if (signedIn && !m_account.isSignedIn(bearerToken(request))) {
            return logged(request, error(401, u"UNAUTHORIZED"_s, u"Unauthorized"_s));
        }
        return logged(request, handler(request));
    });
}

// Unlike route(), this makes no token check, so a handler registered here that needs one has to do
// it itself.
void LocalCloud::rawRoute(const QByteArray& method, const QString& path, Handler handler)
{
    m_server.onRaw(method, path,
        [this, handler = std::move(handler)](const Request& request) { return logged(request, handler(request)); });
}

// Returns the response it was given, so a wrapper can end with it. The handler has already run by
// then, and the line carries the status it really answered.
LocalCloud::Response LocalCloud::logged(const Request& request, Response response)
{
    emit requestLogged(logLine(request, response.status));
    return response;
}

void LocalCloud::addAuthRoutes()
{
    // Picks the fields that describe a device out of a sign-in or pairing body. A field missing
    // from the body is left out of the result, because inserting an undefined value into a
    // QJsonObject adds no key. The lambda captures nothing and is copied into the handlers, which
    // outlive this function.
    const auto device = [](const QJsonObject& body) {
        return QJsonObject{{u"installationId"_s, body.value(u"installationId"_s)},
            {u"platform"_s, body.value(u"platform"_s)}, {u"deviceName"_s, body.value(u"deviceName"_s)}};
    };
    // Registered without the token check, since this is where a client gets its token.
    route(
        "POST", u"auth/login"_s,
        [this, device](const Request& request) {
            const QJsonObject body = bodyObject(request);
            const auto session = m_account.signIn(
                body.value(u"email"_s).toString(), body.value(u"password"_s).toString(), device(body));
            return session ? ok(m_account.signInAnswer(*session))
                           : error(401, u"INVALID_CREDENTIALS"_s, u"Invalid email or password"_s);
        },
        false);
    // No account is created on either path. The seeded address, compared without regard to case or
    // surrounding spaces, answers 409; any other address answers 403.
    route(
        "POST", u"auth/register"_s,
        [this](const Request& request) {
            const QString email = bodyObject(request).value(u"email"_s).toString().trimmed();
            if (email.compare(m_account.email(), Qt::CaseInsensitive) == 0) {
                return error(409, u"EMAIL_IN_USE"_s, u"Email already in use"_s);
            }
            return error(403, u"REGISTRATION_CLOSED"_s, u"This local cloud has one account: sign in with it"_s);
        },
        false);
    route(
        "POST", u"auth/refresh"_s,
        [this](const Request& request) {
            // The refresh token comes in the body, not in the Authorization header. The route
            // skips the access token check, so a client whose access token has expired can still
            // renew its session.
            const auto session = m_account.refresh(bodyObject(request).value(u"refreshToken"_s).toString());
            if (!session) {
                return error(401, u"INVALID_REFRESH_TOKEN"_s, u"Session expired"_s);
            }
            return ok(
                QJsonObject{{u"accessToken"_s, session->accessToken}, {u"refreshToken"_s, session->refreshToken}});
        },
        false);
    // Open without a live token, so signing out answers success even when the session is already
    // gone.
    route(
        "POST", u"auth/logout"_s,
        [this](const Request& request) {
            m_account.signOut(bearerToken(request));
            return ok(QJsonObject{{u"success"_s, true}});
        },
        false);
    route(
        "POST", u"auth/forgot-password"_s,
        [](const Request&) {
            return ok(QJsonObject{{u"message"_s, u"No mail leaves this machine; the password is printed at start"_s}});
        },
        false);
    // This route and the next have fixed answers: the request is not read, so no reset token or
    // code is ever accepted.
    route(
        "POST", u"auth/reset-password"_s,
        [](const Request&) { return error(400, u"TOKEN_EXPIRED"_s, u"Reset token has expired"_s); }, false);
    route(
        "POST", u"auth/exchange-impersonation"_s,
        [](const Request&) { return error(400, u"INVALID_CODE"_s, u"Unknown impersonation code"_s); }, false);

    // Both routes hand out a code from the same newPairingCode(). They differ in who may ask: this
    // one works without a session, the next needs a signed-in client.
    route(
        "POST", u"pairing/tv-code"_s, [this](const Request&) { return ok(m_account.newPairingCode()); }, false);
    route("POST", u"pairing/code"_s, [this](const Request&) { return ok(m_account.newPairingCode()); });
    // Approval needs a signed-in client, while the exchange and claim routes below work without a
    // token. A code the account does not accept answers 404.
    route("POST", u"pairing/tv-approve"_s, [this](const Request& request) {
        return m_account.approvePairingCode(bodyObject(request).value(u"code"_s).toString())
            ? ok(QJsonObject{{u"success"_s, true}})
            : error(404, u"PAIRING_CODE_INVALID"_s, u"Invalid or expired code"_s);
    });
    // A TV asks with its code whether a phone approved it; a phone claims a code the TV shows.
    using Redeem = std::optional<QJsonObject> (CloudAccount::*)(const QString&, const QJsonObject&);
    // Both paths read the same body and answer alike, so the pointer to member selects the one
    // call that differs.
    for (const auto& [path, redeem] :
        {std::pair<QString, Redeem>{u"pairing/tv-exchange"_s, &CloudAccount::exchangePairingCode},
            std::pair<QString, Redeem>{u"pairing/claim"_s, &CloudAccount::claimPairingCode}}) {
        // `redeemer` copies the pointer into the handler, because the loop variable is gone by the
        // time a request arrives. The init capture also avoids naming a structured binding in a
        // plain capture, which C++17 does not allow.
        route(
            "POST", path,
            [this, device, redeemer = redeem](const Request& request) {
                const QJsonObject body = bodyObject(request);
                const auto answer = (m_account.*redeemer)(body.value(u"code"_s).toString(), device(body));
                return answer ? ok(*answer) : error(404, u"PAIRING_CODE_INVALID"_s, u"Invalid or expired code"_s);
            },
            false);
    }
}

void LocalCloud::addProfileRoutes()
{
    route("GET", u"profiles"_s, [this](const Request&) { return ok(m_account.profilesJson()); });
    route("POST", u"profiles"_s, [this](const Request& request) {
        const QJsonObject body = bodyObject(request);
        // Trimmed before the check, so a name of nothing but spaces is refused as well.
        const QString name = body.value(u"name"_s).toString().trimmed();
        if (name.isEmpty()) {
            return error(400, u"VALIDATION_ERROR"_s, u"A profile needs a name"_s);
        }
        // A missing pin becomes an empty string, which verify-pin treats as no pin, and a missing
        // isKids becomes false. The returned reference is used straight away, before anything else
        // can change the profiles.
        const CloudAccount::Profile& added
            = m_account.addProfile(name, body.value(u"pin"_s).toString(), body.value(u"isKids"_s).toBool());
        return ok(m_account.profileJson(added), 201);
    });
    route("DELETE", u"profiles/*"_s, [this](const Request& request) {
        // Checked before the id is looked up, so with one profile left even an unknown id answers
        // 400 and not 404.
        if (m_account.profiles().size() <= 1) {
            return error(400, u"LAST_PROFILE"_s, u"Cannot delete the last profile"_s);
        }
        return m_account.removeProfile(segments(request).at(1)) ? ok(QJsonObject{{u"success"_s, true}})
                                                                : notFound(u"Profile"_s);
    });
    route("POST", u"profiles/*/verify-pin"_s, [this](const Request& request) {
        const auto profile = pathProfile(request);
        if (const auto* failure = std::get_if<Response>(&profile)) {
            return *failure;
        }
        const QString pin = std::get<const CloudAccount::Profile*>(profile)->pin;
        const QString given = bodyObject(request).value(u"pin"_s).toString();
        // A wrong pin is a normal answer with "valid" false and status 200; an error status means
        // that the profile does not exist. A profile without a pin accepts whatever was given,
        // even nothing.
        return ok(QJsonObject{{u"valid"_s, pin.isEmpty() || given == pin}});
    });
}

// Takes the second path segment as the id: "profiles/p1/history" looks up "p1". The pointer in the
// result is never null, as a failed lookup returns the 404 answer instead. Callers test for the
// Response first and then read the pointer.
std::variant<const CloudAccount::Profile*, LocalCloud::Response> LocalCloud::pathProfile(const Request& request) const
{
    const QStringList parts = segments(request);
    const CloudAccount::Profile* profile = parts.size() > 1 ? m_account.profile(parts.at(1)) : nullptr;
    if (!profile) {
        return notFound(u"Profile"_s);
    }
    return profile;
}

// An id that matches no profile gives false, so such a request is treated as one from a profile
// that is not for kids.
bool LocalCloud::forKids(const Request& request) const
{
    const CloudAccount::Profile* profile = m_account.profile(QString::fromUtf8(request.header("x-profile-id")));
    return profile && profile->isKids;
}

void LocalCloud::addLibraryRoutes()
{
    // Every library route names its profile in the path: `withProfile` looks it up first.
    const auto withProfile = [this](std::function<Response(const QString&, const Request&)> handler) {
        // The inner lambda owns its copy of the handler, because the server keeps it after this
        // function has returned. With the check in route() the order is 401 for a dead token, then
        // 404 for an unknown profile, then the handler, which gets the id of the profile that was
        // found.
        return [this, handler = std::move(handler)](const Request& request) {
            const auto profile = pathProfile(request);
            if (const auto* failure = std::get_if<Response>(&profile)) {
                return *failure;
            }
            return handler(std::get<const CloudAccount::Profile*>(profile)->id, request);
        };
    };
    // Takes the fourth segment, which need not be the last:
    // "profiles/p1/favorites/m7/is-favorited" gives "m7". value() returns an empty string where
    // at() would require the segment to exist.
    const auto lastSegment = [](const Request& request) { return segments(request).value(3); };
    const Response removed = ok(QJsonObject{{u"success"_s, true}});
    using Remover = bool (ProfileLibrary::*)(const QString&, const QString&);
    for (const auto& [collection, remove] :
        {std::pair<QString, Remover>{u"favorites"_s, &ProfileLibrary::removeFavorite},
            std::pair<QString, Remover>{u"history"_s, &ProfileLibrary::removeHistory},
            std::pair<QString, Remover>{u"progress"_s, &ProfileLibrary::removeProgress}}) {
        route("DELETE", u"profiles/*/"_s + collection + u"/*"_s,
            withProfile([this, lastSegment, removed, remover = remove](const QString& profile, const Request& request) {
                // A remover that returns false means there was nothing to remove, which answers
                // 404.
                return (m_library.*remover)(profile, lastSegment(request)) ? removed : notFound(u"Entry"_s);
            }));
    }

    route("GET", u"profiles/*/favorites"_s, withProfile([this](const QString& profile, const Request& request) {
        // queryItemValue() gives an empty string when the parameter is missing, so a request
        // without "type" passes an empty type to the library.
        return ok(QJsonObject{{u"data"_s, m_library.favorites(profile, request.query.queryItemValue(u"type"_s))}});
    }));
    route("POST", u"profiles/*/favorites"_s, withProfile([this](const QString& profile, const Request& request) {
        const QJsonObject body = bodyObject(request);
        // The answer does not depend on what the library did, so adding the same entry twice gives
        // 201 both times.
        m_library.addFavorite(profile, body.value(u"contentId"_s).toString(), body.value(u"contentType"_s).toString());
        return ok(QJsonObject{{u"success"_s, true}}, 201);
    }));
    route("GET", u"profiles/*/favorites/*/is-favorited"_s,
        withProfile([this, lastSegment](const QString& profile, const Request& request) {
            // Content that is not a favorite answers false with status 200, not 404.
            return ok(QJsonObject{
                {u"data"_s, QJsonObject{{u"isFavorited"_s, m_library.isFavorite(profile, lastSegment(request))}}}});
        }));

    route("GET", u"profiles/*/history"_s, withProfile([this](const QString& profile, const Request&) {
        return ok(QJsonObject{{u"data"_s, m_library.history(profile)}});
    }));
    route("POST", u"profiles/*/history"_s, withProfile([this](const QString& profile, const Request& request) {
        m_library.recordWatch(profile, bodyObject(request));
        return ok(QJsonObject{{u"success"_s, true}}, 201);
    }));

    route("GET", u"profiles/*/continue-watching"_s, withProfile([this](const QString& profile, const Request&) {
        return ok(QJsonObject{{u"data"_s, m_library.continueWatching(profile)}});
    }));
    route("GET", u"profiles/*/progress"_s, withProfile([this](const QString& profile, const Request& request) {
        // Both filters are passed on as they came; a missing one is an empty string.
        return ok(QJsonObject{{u"data"_s,
            m_library.progress(profile, request.query.queryItemValue(u"contentType"_s),
                request.query.queryItemValue(u"seriesId"_s))}});
    }));
    route("POST", u"profiles/*/progress"_s, withProfile([this](const QString& profile, const Request& request) {
        m_library.saveProgress(profile, bodyObject(request));
        return ok(QJsonObject{{u"success"_s, true}}, 201);
    }));
    route("GET", u"profiles/*/progress/*"_s,
        withProfile([this, lastSegment](const QString& profile, const Request& request) {
            // Asks for one entry by its content id, unlike the list route above, and answers 404
            // when there is none.
            const auto progress = m_library.progressOf(profile, lastSegment(request));
            return progress ? ok(QJsonObject{{u"data"_s, *progress}}) : notFound(u"Progress"_s);
        }));
}

void LocalCloud::addPlaylistRoutes()
{
    const auto playlistId = [](const Request& request) { return segments(request).value(1); };
    // Shared by both test routes. No connection is attempted; the answer is fixed.
    const QJsonObject connectionOk{{u"ok"_s, true}, {u"message"_s, u"Connected to the local playlist"_s}};

    route("GET", u"playlists"_s, [this](const Request&) { return ok(m_account.playlistsJson()); });
    route("POST", u"playlists"_s,
        [this](const Request& request) { return ok(m_account.addPlaylist(bodyObject(request)), 201); });
    // Reports success without reading the body, as there is no stored playlist to look up.
    route("POST", u"playlists/test"_s, [connectionOk](const Request&) { return ok(connectionOk); });
    // updatePlaylist() returns the changed playlist, which is sent back, or nothing for an id it
    // does not know, which becomes 404.
    route("PATCH", u"playlists/*"_s, [this, playlistId](const Request& request) {
        const auto updated = m_account.updatePlaylist(playlistId(request), bodyObject(request));
        return updated ? ok(*updated) : notFound(u"Playlist"_s);
    });
    route("DELETE", u"playlists/*"_s, [this, playlistId](const Request& request) {
        return m_account.removePlaylist(playlistId(request)) ? ok(QJsonObject{{u"success"_s, true}})
                                                             : notFound(u"Playlist"_s);
    });
    route("POST", u"playlists/*/activate"_s, [this, playlistId](const Request& request) {
        const auto active = m_account.activatePlaylist(playlistId(request));
        return active ? ok(*active) : notFound(u"Playlist"_s);
    });
    route("POST", u"playlists/*/test"_s, [this, playlistId, connectionOk](const Request& request) {
        // A stored playlist must at least exist; beyond that the result is the fixed one.
        return m_account.playlist(playlistId(request)) ? ok(connectionOk) : notFound(u"Playlist"_s);
    });
    route("POST", u"playlists/*/probe-catalog"_s, [this, playlistId](const Request& request) {
        if (!m_account.playlist(playlistId(request))) {
            return notFound(u"Playlist"_s);
        }
        // The item counts are read from the totals in the catalogue's own categories answer, so
        // both report the same numbers. Movies go by "vod" there and in the answer below, while
        // the enum calls them Movie.
        const QJsonObject totals = m_catalogue.categoriesAnswer(false).value(u"kind_item_totals"_s).toObject();
        const auto categoryCount = [this](SeedCatalogue::Kind kind) {
            const auto& all = m_catalogue.categories();
            // Counts the categories of one kind. count_if() returns a wider signed type, and the
            // cast gives QJsonValue a plain int.
            return int(std::count_if(
                all.cbegin(), all.cend(), [kind](const SeedCatalogue::Category& c) { return c.kind == kind; }));
        };
        return ok(QJsonObject{{u"ok"_s, true}, {u"message"_s, u"Catalogue imported"_s}, {u"appContentIndexed"_s, true},
            {u"liveCategoryCount"_s, categoryCount(SeedCatalogue::Kind::Live)},
            {u"vodCategoryCount"_s, categoryCount(SeedCatalogue::Kind::Movie)},
            {u"seriesCategoryCount"_s, categoryCount(SeedCatalogue::Kind::Series)},
            {u"liveItemCount"_s, totals.value(u"live"_s)}, {u"vodItemCount"_s, totals.value(u"vod"_s)},
            {u"seriesItemCount"_s, totals.value(u"series"_s)}});
    });
    route("POST", u"playlists/*/refresh-catalog"_s, [this, playlistId](const Request& request) {
        if (!m_account.playlist(playlistId(request))) {
            return notFound(u"Playlist"_s);
        }
        // The catalogue is not touched, so live, movies and series all report the same three
        // zeros. The playlist's existence is the one thing checked.
        const QJsonObject unchanged{{u"added"_s, 0}, {u"updated"_s, 0}, {u"removed"_s, 0}};
        return ok(QJsonObject{{u"ok"_s, true}, {u"sourceId"_s, playlistId(request)}, {u"skippedProviderFetch"_s, true},
            {u"live"_s, unchanged}, {u"movie"_s, unchanged}, {u"series"_s, unchanged}});
    });
}

void LocalCloud::addAccountRoutes()
{
    route("GET", u"users/me/settings"_s, [this](const Request&) { return ok(m_account.settings()); });
    route("PATCH", u"users/me/settings"_s, [this](const Request& request) {
        const QJsonObject body = bodyObject(request);
        // Merges the body into the settings key by key: keys that are absent keep their value, and
        // unknown ones are added. The merge is one level deep, so a nested object replaces the old
        // one whole. The answer holds the full settings after the change.
        for (auto it = body.begin(); it != body.end(); ++it) {
            m_account.settings().insert(it.key(), it.value());
        }
        return ok(m_account.settings());
    });
    route("GET", u"devices"_s, [this](const Request&) { return ok(m_account.devicesJson()); });
    route("PATCH", u"devices/*"_s, [this](const Request& request) {
        // A body without a name passes an empty string on. A device the account cannot rename
        // answers 404.
        const auto renamed
            = m_account.renameDevice(segments(request).value(1), bodyObject(request).value(u"name"_s).toString());
        return renamed ? ok(*renamed) : notFound(u"Device"_s);
    });
    route("DELETE", u"devices/*"_s, [this](const Request& request) {
        return m_account.removeDevice(segments(request).value(1)) ? ok(QJsonObject{{u"success"_s, true}})
                                                                  : notFound(u"Device"_s);
    });
    route(
        "GET", u"app/release"_s,
        [](const Request& request) {
            // The caller's version is echoed as the latest and the minimum one, so no update is
            // ever offered: "current=1.4.0" gets 1.4.0 in all three fields.
            const QString current = request.query.queryItemValue(u"current"_s);
            return ok(QJsonObject{{u"currentVersion"_s, current}, {u"latestVersion"_s, current},
                {u"minVersion"_s, current}, {u"updateRequired"_s, false}, {u"updateAvailable"_s, false}});
        },
        false);
}

// Answers what no other route took with a 404 in the usual error envelope. It makes no token
// check, so an unknown path gives 404 and not 401 even without a session.
void LocalCloud::addFallbacks()
{
    const auto unknown = [this](const Request& request) {
        const Response answer
            = error(404, u"NOT_FOUND"_s, u"Cannot "_s + QString::fromLatin1(request.method) + u' ' + request.path);
        // Emits the signal itself instead of going through logged(), because the line gets a
        // suffix that makes unanswered requests stand out in the log.
        emit requestLogged(logLine(request, answer.status) + u" (unknown request)"_s);
        return answer;
    };
    // Registered through both on() and onRaw(), matching the two ways routes are added in route()
    // and rawRoute(), so a miss in either gets the same answer.
    m_server.on("*", u"**"_s, unknown);
    m_server.onRaw("*", u"**"_s, unknown);
}
