/*
 * Answers questions about an AuthState by visiting the variant inside it. `kind` maps each
 * alternative to its enumerator, the field getters share one helper that gives an empty string
 * where the alternative lacks the field, and the debug operator prints fields with tokens replaced
 * by a marker. `kind` has no catch-all, so a new alternative does not compile until it is mapped;
 * the getters and the debug operator accept it without a word.
 */
#include "features/auth/domain/auth_state.h"

#include <QDebug>
#include <QDebugStateSaver>

namespace {

// Joins several lambdas into one visitor. The using-declaration puts their call operators into one
// overload set; without it a call would be ambiguous between the bases.
template <typename... Visitors> struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
// Clang 14 does not deduce an aggregate's template arguments by itself.
template <typename... Visitors> Overloaded(Visitors...) -> Overloaded<Visitors...>;

// A text field that some variants have: `read` is a generic lambda whose return type
// names the field, so it only applies to the variants that carry it.
template <typename Read> QString sharedField(const AuthState::Variant& value, Read read)
{
    // The explicit QString return type is needed: `std::visit` wants one type from every
    // alternative, and `return {}` alone gives nothing to deduce it from.
    return std::visit(
        [&](const auto& alternative) -> QString {
            // The test relies on the return type written out in `read`. With a deduced one, the
            // compiler would have to instantiate the body for an alternative without the field,
            // which is an error instead of a false.
            if constexpr (std::is_invocable_v<Read, decltype(alternative)>) {
                return read(alternative);
            } else {
                return {};
            }
        },
        value);
}

// Only presence is tested, so a token that is set but empty still prints as `<set>`.
const char* presence(const std::optional<QString>& secret)
{
    return secret ? "<set>" : "<none>";
}

} // namespace

AuthStateKind AuthState::kind() const
{
    return std::visit(Overloaded{
                          [](const AuthInitial&) { return AuthStateKind::Initial; },
                          [](const AuthLoading&) { return AuthStateKind::Loading; },
                          [](const SessionUnreadable&) { return AuthStateKind::SessionUnreadable; },
                          [](const Unauthenticated&) { return AuthStateKind::Unauthenticated; },
                          [](const AuthenticatedNoProfile&) { return AuthStateKind::AuthenticatedNoProfile; },
                          [](const AuthenticatedNoServer&) { return AuthStateKind::AuthenticatedNoServer; },
                          [](const Authenticated&) { return AuthStateKind::Authenticated; },
                          [](const AuthError&) { return AuthStateKind::Error; },
                          [](const PasswordResetEmailSent&) { return AuthStateKind::PasswordResetEmailSent; },
                          [](const PasswordResetSuccess&) { return AuthStateKind::PasswordResetSuccess; },
                      },
        m_value);
}

// Filled for the three signed-in variants. An empty result does not tell a missing field from an
// empty id; `kind` does.
QString AuthState::userId() const
{
    return sharedField(m_value, [](const auto& state) -> decltype(state.userId) { return state.userId; });
}

QString AuthState::email() const
{
    return sharedField(m_value, [](const auto& state) -> decltype(state.email) { return state.email; });
}

// Only AuthenticatedNoServer carries the profile fields, so this and `profileName` become empty
// once the state is Authenticated.
QString AuthState::profileId() const
{
    return sharedField(m_value, [](const auto& state) -> decltype(state.profileId) { return state.profileId; });
}

QString AuthState::profileName() const
{
    return sharedField(m_value, [](const auto& state) -> decltype(state.profileName) { return state.profileName; });
}

QString AuthState::message() const
{
    return sharedField(m_value, [](const auto& state) -> decltype(state.message) { return state.message; });
}

QString authStateKindName(AuthStateKind kind)
{
    // The names are those of the variant structs, so Initial gives "AuthInitial". Without a
    // default label a compiler can warn about an unhandled kind; the return after the switch
    // serves values outside the enumerators.
    switch (kind) {
    case AuthStateKind::Initial:
        return QStringLiteral("AuthInitial");
    case AuthStateKind::Loading:
        return QStringLiteral("AuthLoading");
    case AuthStateKind::SessionUnreadable:
        return QStringLiteral("SessionUnreadable");
    case AuthStateKind::Authenticated:
        return QStringLiteral("Authenticated");
    case AuthStateKind::AuthenticatedNoProfile:
        return QStringLiteral("AuthenticatedNoProfile");
    case AuthStateKind::AuthenticatedNoServer:
        return QStringLiteral("AuthenticatedNoServer");
    case AuthStateKind::Unauthenticated:
        return QStringLiteral("Unauthenticated");
    case AuthStateKind::Error:
        return QStringLiteral("AuthError");
    case AuthStateKind::PasswordResetEmailSent:
        return QStringLiteral("PasswordResetEmailSent");
    case AuthStateKind::PasswordResetSuccess:
        return QStringLiteral("PasswordResetSuccess");
    }
    return QStringLiteral("AuthState");
}

QDebug operator<<(QDebug debug, const AuthState& state)
{
    // Puts the caller's stream settings back on return, since `nospace()` below changes them.
    const QDebugStateSaver saver(debug);
    // Streamed as a C string because QDebug puts quotes around a QString, as it does for the
    // fields below.
    debug.nospace() << authStateKindName(state.kind()).toUtf8().constData();
    // The last lambda takes the variants not listed and prints nothing more. It does not shadow
    // the others: on an equal match a non-template overload wins over a generic one.
    std::visit(
        Overloaded{
            [&](const AuthenticatedNoProfile& s) { debug << "(userId=" << s.userId << ", email=" << s.email << ')'; },
            [&](const AuthenticatedNoServer& s) {
                debug << "(userId=" << s.userId << ", email=" << s.email << ", profileId=" << s.profileId
                      << ", profileName=" << s.profileName << ')';
            },
            [&](const Authenticated& s) {
                debug << "(userId=" << s.userId << ", email=" << s.email << ", accessToken=" << presence(s.accessToken)
                      << ", refreshToken=" << presence(s.refreshToken) << ')';
            },
            [&](const AuthError& s) { debug << "(message=" << s.message << ')'; },
            [](const auto&) {},
        },
        state.value());
    return debug;
}
