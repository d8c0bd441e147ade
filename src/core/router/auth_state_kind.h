#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The variants of the authentication state. The router's redirect depends only on
// which variant is current, so it is kept apart from the state's data. QML compares
// them by name: `AuthCubit.state.kind === AuthStateKind.Authenticated`.
namespace AuthStateKinds {
Q_NAMESPACE
QML_NAMED_ELEMENT(AuthStateKind)

enum class AuthStateKind {
    Initial,
    Loading,
    // The start-up check could not read the stored session: the keychain is locked or
    // not answering. The session is kept and read again.
    SessionUnreadable,
    Authenticated,
    AuthenticatedNoProfile,
    AuthenticatedNoServer,
    Unauthenticated,
    Error,
    PasswordResetEmailSent,
    PasswordResetSuccess,
};
Q_ENUM_NS(AuthStateKind)
} // namespace AuthStateKinds

using AuthStateKind = AuthStateKinds::AuthStateKind;
