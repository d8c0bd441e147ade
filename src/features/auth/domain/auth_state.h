#pragma once

#include "core/router/auth_state_kind.h"

#include <QMetaType>
#include <QString>
#include <concepts>
#include <optional>
#include <type_traits>
#include <variant>

class QDebug;

// The ten variants of the account state. They are the alternatives of one sum
// type, AuthState, and have no meaning apart from it, so they live beside it.

// Before the start-up check.
struct AuthInitial {
    bool operator==(const AuthInitial&) const = default;
};

// An account operation is running.
struct AuthLoading {
    bool operator==(const AuthLoading&) const = default;
};

// The stored session could not be read (the keychain is locked or not answering); it
// is kept, not ended, and read again.
struct SessionUnreadable {
    bool operator==(const SessionUnreadable&) const = default;
};

// Signed out.
struct Unauthenticated {
    bool operator==(const Unauthenticated&) const = default;
};

// Signed in, no viewer profile chosen: every sign-in ends here.
struct AuthenticatedNoProfile {
    QString userId;
    QString email;
    bool operator==(const AuthenticatedNoProfile&) const = default;
};

// Profile chosen, no IPTV source connected yet.
struct AuthenticatedNoServer {
    QString userId;
    QString email;
    QString profileId;
    QString profileName;
    bool operator==(const AuthenticatedNoServer&) const = default;
};

// Signed in, profile chosen, source connected. Only the start-up check fills the
// tokens; requests never read them from here (they read the keychain).
struct Authenticated {
    QString userId;
    QString email;
    std::optional<QString> accessToken;
    std::optional<QString> refreshToken;
    bool operator==(const Authenticated&) const = default;
};

// The last account operation failed; `message` is one of the repository's fixed
// English texts (or a text the cloud sent), never a secret.
struct AuthError {
    QString message;
    bool operator==(const AuthError&) const = default;
};

struct PasswordResetEmailSent {
    bool operator==(const PasswordResetEmailSent&) const = default;
};

struct PasswordResetSuccess {
    bool operator==(const PasswordResetSuccess&) const = default;
};

// The app-wide account state: one of the variants above, equal to another state
// when it is the same variant with equal fields. Its printable form (QDebug, and
// so QML's console) never shows a token.
class AuthState {
    Q_GADGET
    Q_PROPERTY(AuthStateKinds::AuthStateKind kind READ kind CONSTANT)
    Q_PROPERTY(QString userId READ userId CONSTANT)
    Q_PROPERTY(QString email READ email CONSTANT)
    Q_PROPERTY(QString profileId READ profileId CONSTANT)
    Q_PROPERTY(QString profileName READ profileName CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)

public:
    using Variant = std::variant<AuthInitial, AuthLoading, SessionUnreadable, Unauthenticated, AuthenticatedNoProfile,
        AuthenticatedNoServer, Authenticated, AuthError, PasswordResetEmailSent, PasswordResetSuccess>;

    AuthState() = default;
    // Any variant converts to the state that holds it.
    template <typename Alternative>
    requires(!std::same_as<Alternative, AuthState> && std::is_constructible_v<Variant, Alternative>)
        AuthState(Alternative alternative)
        : m_value(std::move(alternative))
    { }

    AuthStateKind kind() const;
    const Variant& value() const { return m_value; }

    template <typename Alternative> bool is() const { return std::holds_alternative<Alternative>(m_value); }
    // The variant's fields, or null when the state is another variant.
    template <typename Alternative> const Alternative* as() const { return std::get_if<Alternative>(&m_value); }

    // The fields a view shows; empty where the current variant has none.
    QString userId() const;
    QString email() const;
    QString profileId() const;
    QString profileName() const;
    QString message() const;

    bool operator==(const AuthState&) const = default;

private:
    Variant m_value;
};

// "Authenticated(userId=…, email=…, accessToken=<set>, refreshToken=<none>)".
QDebug operator<<(QDebug debug, const AuthState& state);
QString authStateKindName(AuthStateKind kind);

Q_DECLARE_METATYPE(AuthState)
