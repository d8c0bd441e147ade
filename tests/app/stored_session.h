#pragma once

#include "support/memory_secure_store.h"

// What a previous run leaves in the keychain after a sign-in.
inline void storeSignedInSession(tavrin::test::MemorySecureStore& store)
{
    store.set("access_token", "stored-access");
    store.set("refresh_token", "stored-refresh");
    store.set("user_id", "u1");
    store.set("email", "viewer@example.com");
}
