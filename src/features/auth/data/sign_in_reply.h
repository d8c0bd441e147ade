#pragma once

#include <QJsonValue>
#include <QString>
#include <stdexcept>

// The session a sign-in hands over (sign-in, registration, impersonation exchange and
// both directions of TV pairing answer with it). It is read whole before anything of
// it is stored: a reply that lacks a member stores nothing. It has no printable form.
struct SignInReply {
    QString accessToken;
    QString refreshToken;
    QString userId;
    QString email;

    // Throws SignInReplyError naming the first member that is missing or not text.
    static SignInReply fromJson(const QJsonValue& json);
};

// A sign-in reply that is not complete. The message names the member, never a value.
class SignInReplyError : public std::runtime_error {
public:
    enum class Reason {
        // `user`, its `id` or its `email` is absent or null.
        MissingUser,
        // Any other member is absent, or a member is not of its JSON type.
        Malformed,
    };

    SignInReplyError(Reason reason, const QString& message);

    Reason reason() const { return m_reason; }

private:
    Reason m_reason;
};
