/*
 * Turns the JSON of a sign-in answer into four strings, or throws at the first member that fails.
 * `fromJson` works from the outside in: the reply itself, then `user`, then the user's members,
 * then the two tokens, so a reply with several faults is reported by the earliest one. The caller
 * gets a result only once all four members have been read as text.
 */
#include "features/auth/data/sign_in_reply.h"

#include <QJsonObject>

namespace {

// An absent key and an explicit JSON null count alike: `QJsonObject::value` gives Undefined for
// the first.
bool isGiven(const QJsonValue& value)
{
    return !value.isNull() && !value.isUndefined();
}

// `member` is the key, `label` how the message names it.
QString text(
    const QJsonObject& object, const QString& member, const QString& label, SignInReplyError::Reason whenMissing)
{
    const QJsonValue value = object.value(member);
    if (!isGiven(value)) {
        throw SignInReplyError(whenMissing, QStringLiteral("Sign-in reply has no \"%1\"").arg(label));
    }
    // Nothing is converted: a numeric id such as 42 is refused here, because `toString` would
    // silently make it an empty string.
    if (!value.isString()) {
        throw SignInReplyError(
            SignInReplyError::Reason::Malformed, QStringLiteral("Sign-in reply member \"%1\" is not text").arg(label));
    }
    return value.toString();
}

} // namespace

SignInReplyError::SignInReplyError(Reason reason, const QString& message)
    : std::runtime_error(message.toStdString())
    , m_reason(reason)
{ }

SignInReply SignInReply::fromJson(const QJsonValue& json)
{
    using Reason = SignInReplyError::Reason;
    if (!json.isObject()) {
        throw SignInReplyError(Reason::Malformed, QStringLiteral("Sign-in reply is not a JSON object"));
    }
    const QJsonObject reply = json.toObject();
    const QJsonValue user = reply.value(QStringLiteral("user"));
    if (!isGiven(user)) {
        throw SignInReplyError(Reason::MissingUser, QStringLiteral("Sign-in reply has no \"user\""));
    }
    if (!user.isObject()) {
        throw SignInReplyError(Reason::Malformed, QStringLiteral("Sign-in reply member \"user\" is not an object"));
    }
    const QJsonObject userObject = user.toObject();

    SignInReply result;
    // `MissingUser` covers absence only; an `id` that is a number is still Malformed. An empty
    // string passes.
    result.userId = text(userObject, QStringLiteral("id"), QStringLiteral("user.id"), Reason::MissingUser);
    result.email = text(userObject, QStringLiteral("email"), QStringLiteral("user.email"), Reason::MissingUser);
    result.accessToken = text(reply, QStringLiteral("accessToken"), QStringLiteral("accessToken"), Reason::Malformed);
    result.refreshToken
        = text(reply, QStringLiteral("refreshToken"), QStringLiteral("refreshToken"), Reason::Malformed);
    return result;
}
