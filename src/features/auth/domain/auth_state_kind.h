#pragma once

// The variants of the authentication state. The router's redirect depends only on
// which variant is current, so it is kept apart from the state's data.
enum class AuthStateKind {
    Initial,
    Loading,
    Authenticated,
    AuthenticatedNoProfile,
    AuthenticatedNoServer,
    Unauthenticated,
    Error,
    PasswordResetEmailSent,
    PasswordResetSuccess,
};
