#pragma once

#include "core/router/auth_state_kind.h"

#include <QString>
#include <optional>

// Where the authentication state sends a viewer who is about to see `path` (the
// location without its query). None means stay.
struct AuthRedirect {
    AuthStateKind state = AuthStateKind::Initial;
    bool tvLayout = false;
    // The forgotten-password page was pushed from inside the app (settings' "Change
    // Password"): a signed-in viewer may stay on it.
    bool forgotPasswordPushed = false;

    std::optional<QString> targetFor(const QString& path) const;

    QString signInTarget() const;
    static bool isAuthenticationRoute(const QString& path);
    static bool isServerRoute(const QString& path);
};
