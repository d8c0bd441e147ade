#pragma once

// The account code wired as the app wires it, against the fake cloud and an in-memory
// keychain: the REST client, the playlists repository the start-up check reads, and
// the authentication repository.

#include "core/api/api_client.h"
#include "core/services/device_info_service.h"
#include "core/storage/secure_storage_keys.h"
#include "core/storage/secure_storage_service.h"
#include "core/storage/time_bound_secure_store.h"
#include "features/auth/data/auth_repository.h"
#include "features/playlists/data/playlists_repository.h"
#include "support/fake_cloud.h"
#include "support/fake_platform_services.h"
#include "support/memory_secure_store.h"
#include "support/test_clock.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

namespace tavrin::test {

namespace keys = SecureStorageKeys;

// What a sign-in answers with.
inline QJsonObject signInReply(const QString& accessToken = QStringLiteral("access-new"),
    const QString& refreshToken = QStringLiteral("refresh-new"), const QString& userId = QStringLiteral("user-1"),
    const QString& email = QStringLiteral("viewer@example.com"))
{
    return QJsonObject{
        {QStringLiteral("accessToken"), accessToken},
        {QStringLiteral("refreshToken"), refreshToken},
        {QStringLiteral("user"), QJsonObject{{QStringLiteral("id"), userId}, {QStringLiteral("email"), email}}},
    };
}

inline QJsonObject playlistJson(const QString& id, bool isActive)
{
    return QJsonObject{
        {QStringLiteral("id"), id},
        {QStringLiteral("name"), id},
        {QStringLiteral("sourceType"), QStringLiteral("m3u")},
        {QStringLiteral("serverUrl"), QStringLiteral("http://provider.example/list.m3u")},
        {QStringLiteral("isActive"), isActive},
    };
}

struct AuthFixture {
    FakeCloud cloud;
    MemorySecureStore store;
    // The keychain's calls bounded as the app bounds them.
    TimeBoundSecureStore keychain;
    SecureStorageService storage{keychain};
    RecordingDelay delay;
    ApiClient client{storage, cloud.baseUrl(), delay};
    PlaylistsRepository playlists{client};
    FixedComputer computer;
    DeviceInfoService devices{[this]() -> const DeviceDescriptionProvider& { return computer; }};
    AuthRepository auth{client, storage, devices};

    explicit AuthFixture(std::chrono::milliseconds keychainBound = std::chrono::hours(1))
        : keychain(store, keychainBound)
    {
        auth.setPlaylistsRepository(&playlists);
    }

    // A complete stored sign-in, as a previous run left it.
    void storeSession(bool withProfile = true, bool serverConnected = true)
    {
        store.set(keys::accessToken, QStringLiteral("access-old"));
        store.set(keys::refreshToken, QStringLiteral("refresh-old"));
        store.set(keys::userId, QStringLiteral("user-1"));
        store.set(keys::email, QStringLiteral("viewer@example.com"));
        store.set(keys::installationId, QStringLiteral("install-1"));
        store.set(keys::profileIsKids, QStringLiteral("true"));
        if (withProfile) {
            store.set(keys::profileId, QStringLiteral("profile-1"));
            store.set(keys::profileName, QStringLiteral("Dana"));
        }
        if (serverConnected) {
            store.set(keys::serverConnected, QStringLiteral("true"));
        }
    }

    // The keys a sign-out deletes that are still stored.
    QStringList storedSessionKeys() const
    {
        QStringList present;
        for (const auto key : keys::session) {
            if (store.contains(key)) {
                present.append(key);
            }
        }
        return present;
    }
};

} // namespace tavrin::test
