#pragma once

#include "core/api/api_client.h"
#include "core/storage/secure_storage_service.h"
#include "features/playlists/data/playlists_repository.h"
#include "playlists_cloud.h"
#include "support/fake_cloud.h"
#include "support/memory_secure_store.h"
#include "support/test_clock.h"

// The real REST client and playlists repository, signed in, over the fake cloud's
// playlist endpoints, with the clock in the test's hands.
struct PlaylistsClientFixture {
    tavrin::test::FakeCloud cloud;
    PlaylistsCloud playlists{cloud};
    tavrin::test::MemorySecureStore store;
    tavrin::test::TestClock clock;
    SecureStorageService storage{store, clock};
    tavrin::test::RecordingDelay delay{&clock};
    ApiClient api{storage, cloud.baseUrl(), delay};
    PlaylistsRepository repository{api};

    PlaylistsClientFixture() { store.set(QStringLiteral("access_token"), QStringLiteral("token")); }
};
