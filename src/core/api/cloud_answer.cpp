/*
 * Reads cloud answers in two layers. For a success, the overloads taking an ApiResponse check the
 * status and hand the body to those taking a bare value, which find `data` through envelope(). For
 * a refusal, ErrorBody keeps the body's object and answers each question from it. A mismatch comes
 * back as undefined, nullopt or an empty array.
 */
#include "core/api/cloud_answer.h"

#include "core/api/api_error.h"
#include "core/utils/json_parsing.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace CloudAnswer {

bool isExpected(const ApiResponse& response, int expectedStatus)
{
    return response.statusCode == expectedStatus;
}

std::optional<Member> envelope(const QJsonValue& body, std::initializer_list<QLatin1StringView> keys)
{
    // A body that is not an object becomes an empty one, so each lookup below simply finds
    // nothing.
    const QJsonObject object = body.toObject();
    for (const QLatin1StringView key : keys) {
        const QJsonValue value = object.value(key);
        if (!value.isUndefined() && !value.isNull()) {
            return Member{key, value};
        }
    }
    return std::nullopt;
}

QJsonValue data(const QJsonValue& body)
{
    const std::optional<Member> member = envelope(body, {"data"_L1});
    return member ? member->value : QJsonValue(QJsonValue::Undefined);
}

QJsonValue data(const ApiResponse& response, int expectedStatus)
{
    return isExpected(response, expectedStatus) ? data(response.data) : QJsonValue(QJsonValue::Undefined);
}

std::optional<QJsonObject> dataObject(const ApiResponse& response, int expectedStatus)
{
    const QJsonValue value = data(response, expectedStatus);
    // A null `data` was already turned into undefined, so it ends as none here too.
    return value.isObject() ? std::optional<QJsonObject>(value.toObject()) : std::nullopt;
}

std::optional<QJsonArray> dataArray(const ApiResponse& response, int expectedStatus)
{
    const QJsonValue value = data(response, expectedStatus);
    return value.isArray() ? std::optional<QJsonArray>(value.toArray()) : std::nullopt;
}

QJsonArray listRows(const QJsonValue& body)
{
    return body.isArray() ? body.toArray() : data(body).toArray();
}

QJsonArray listRows(const ApiResponse& response, int expectedStatus)
{
    return isExpected(response, expectedStatus) ? listRows(response.data) : QJsonArray();
}

ErrorBody::ErrorBody(const ApiError& error)
    : ErrorBody(error.data())
{ }

ErrorBody::ErrorBody(const QJsonValue& body)
    : m_body(body.toObject())
{ }

std::optional<QString> ErrorBody::text(QLatin1StringView key) const
{
    const QJsonValue value = m_body.value(key);
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

std::optional<QString> ErrorBody::messageInTextForm() const
{
    const QJsonValue message = m_body.value("message"_L1);
    if (!message.isArray()) {
        return jsonTextForm(message);
    }
    QStringList parts;
    for (const QJsonValue part : message.toArray()) {
        // ["a", null] becomes "a, null".
        parts.append(jsonTextForm(part).value_or(u"null"_s));
    }
    return parts.join(u", "_s);
}

std::optional<QString> ErrorBody::machineCode() const
{
    // The choice falls on the first non-null member whatever its type: {"errorCode": true, "code":
    // "X"} gives no code, with no second try at `code`.
    const std::optional<Member> code = envelope(m_body, {"errorCode"_L1, "code"_L1});
    if (!code) {
        return std::nullopt;
    }
    if (code->value.isString()) {
        return code->value.toString();
    }
    // JSON has one number type: only a whole number counts as an integer code.
    if (code->value.isDouble()) {
        const double number = code->value.toDouble();
        // toInteger() gives 0 for a number that is not whole, so 1.5 fails the comparison while
        // 42.0 becomes "42".
        const qint64 whole = code->value.toInteger();
        if (static_cast<double>(whole) == number) {
            return QString::number(whole);
        }
    }
    return std::nullopt;
}

} // namespace CloudAnswer
