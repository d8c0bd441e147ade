#pragma once

// The account code as the sign-in pages meet it: the app-wide state holder over the
// real repository, against the fake cloud and an in-memory keychain.

#include "auth_fixture.h"
#include "core/l10n/app_localizations.h"
#include "features/auth/presentation/cubit/auth_cubit.h"
#include "support/await.h"
#include "support/recording_navigator.h"

namespace tavrin::test {

// The texts the tests expect, in English.
inline const AppLocalizations& en()
{
    return AppLocalizations::inEnglish();
}

struct PagesFixture : AuthFixture {
    AuthCubit cubit{auth};
    // Where the pages asked to be taken.
    RecordingNavigator navigator;

    // Reaches the signed-in, profile-chosen, server-connected state as a start-up
    // with a stored session does.
    void resumeSession()
    {
        storeSession();
        cloud.on("POST", "/auth/refresh", FakeResponse::json(signInReply("access-2", "refresh-2")));
        await(cubit.checkAuthStatusAsync());
        cloud.clearRequests();
    }
};

} // namespace tavrin::test
