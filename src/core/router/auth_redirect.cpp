/*
 * Decides from the authentication state, the layout and the path whether a location must give way
 * to another; no value means it may be shown. The path "/" is treated apart because it hands the
 * viewer on to the state's starting page, while other paths are held against what the state
 * permits. Each target is itself permitted in its state, so checking it again yields no further
 * redirect.
 */
#include "core/router/auth_redirect.h"

#include <QStringList>

namespace {

const QString homePath = QStringLiteral("/home");
const QString profilesPath = QStringLiteral("/profiles");
const QString connectServerPath = QStringLiteral("/connect-server");
const QString loginPath = QStringLiteral("/login");
const QString forgotPasswordPath = QStringLiteral("/forgot-password");

} // namespace

bool AuthRedirect::isAuthenticationRoute(const QString& path)
{
    static const QStringList routes{loginPath, QStringLiteral("/register"), forgotPasswordPath,
        QStringLiteral("/reset-password"), QStringLiteral("/tv-pair")};
    // Compares whole paths, so a path below one of these is not an authentication route.
    return routes.contains(path);
}

bool AuthRedirect::isServerRoute(const QString& path)
{
    static const QStringList routes{
        connectServerPath, QStringLiteral("/connect-server-code"), QStringLiteral("/connect-server-manual")};
    return routes.contains(path);
}

QString AuthRedirect::signInTarget() const
{
    return tvLayout ? QStringLiteral("/tv-pair") : loginPath;
}

std::optional<QString> AuthRedirect::targetFor(const QString& path) const
{
    if (path == QLatin1String("/")) {
        switch (state) {
        // The outcome is not known in these states, so the viewer stays on "/" until a later
        // check.
        case AuthStateKind::Initial:
        case AuthStateKind::Loading:
        case AuthStateKind::SessionUnreadable:
            return std::nullopt;
        case AuthStateKind::Unauthenticated:
        case AuthStateKind::Error:
            return signInTarget();
        case AuthStateKind::AuthenticatedNoServer:
            return connectServerPath;
        case AuthStateKind::AuthenticatedNoProfile:
            return profilesPath;
        case AuthStateKind::Authenticated:
            return homePath;
        case AuthStateKind::PasswordResetEmailSent:
        case AuthStateKind::PasswordResetSuccess:
            return loginPath;
        }
        return std::nullopt;
    }

    switch (state) {
    case AuthStateKind::Unauthenticated:
    case AuthStateKind::Error:
        // With the TV layout a signed-out "/home" leads to "/tv-pair", yet "/login" remains
        // reachable there.
        return isAuthenticationRoute(path) ? std::nullopt : std::optional(signInTarget());
    case AuthStateKind::AuthenticatedNoServer:
        return isServerRoute(path) ? std::nullopt : std::optional(connectServerPath);
    case AuthStateKind::AuthenticatedNoProfile:
        return path == profilesPath ? std::nullopt : std::optional(profilesPath);
    case AuthStateKind::Authenticated:
        // Has to precede the next test, which counts this path among the authentication routes and
        // would send the viewer home.
        if (path == forgotPasswordPath && forgotPasswordPushed) {
            return std::nullopt;
        }
        if (isAuthenticationRoute(path) || isServerRoute(path) || path == profilesPath) {
            return homePath;
        }
        return std::nullopt;
    // Outside "/" these states move nobody, so a sign-in page stays up while its request is
    // loading.
    case AuthStateKind::Initial:
    case AuthStateKind::Loading:
    case AuthStateKind::SessionUnreadable:
    case AuthStateKind::PasswordResetEmailSent:
    case AuthStateKind::PasswordResetSuccess:
        return std::nullopt;
    }
    return std::nullopt;
}
