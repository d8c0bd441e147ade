#pragma once

#include "core/api/api_response.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QString>
#include <initializer_list>
#include <optional>

class ApiError;

// How the cloud's answers are read. A success wraps its payload in a `data` member of an
// object body (a few lists come bare); a refusal carries an object with `message` and
// `errorCode`. Every reader goes through here so that one set of rules decides which
// answer holds a payload and what a refusal says.
namespace CloudAnswer {

// The status a read expects; a request that creates expects 201.
inline constexpr int okStatus = 200;

// Whether the answer is the success the request expects. Any other answer carries no
// payload: a refusal's body is read through ErrorBody, and another 2xx (a 204, or a 201
// where 200 was expected) is not what the reader was written for.
bool isExpected(const ApiResponse& response, int expectedStatus = okStatus);

// One member of an object body, with the name it was found under.
struct Member {
    QLatin1StringView key;
    QJsonValue value;
};

// The first of `keys` that an object body holds with a value other than null; none when
// the body is not an object or holds none of them.
std::optional<Member> envelope(const QJsonValue& body, std::initializer_list<QLatin1StringView> keys);

// The `data` member of an object body; undefined for any other body or when absent.
QJsonValue data(const QJsonValue& body);
// The `data` member of an expected answer (isExpected); undefined for any other answer.
QJsonValue data(const ApiResponse& response, int expectedStatus = okStatus);
// The same, only when it is an object or an array.
std::optional<QJsonObject> dataObject(const ApiResponse& response, int expectedStatus = okStatus);
std::optional<QJsonArray> dataArray(const ApiResponse& response, int expectedStatus = okStatus);

// The rows of a list body: the body itself when it is an array, else its `data` member
// when that is an array; anything else is no rows.
QJsonArray listRows(const QJsonValue& body);
// The rows of an expected answer (isExpected); none for any other answer.
QJsonArray listRows(const ApiResponse& response, int expectedStatus = okStatus);

// The body of a refused request: the decoded body of the failure's answer when it is an
// object; every reading is none for a failure without an answer or with another body.
class ErrorBody {
public:
    explicit ErrorBody(const ApiError& error);
    explicit ErrorBody(const QJsonValue& body);

    // The member when it is a text.
    std::optional<QString> text(QLatin1StringView key) const;
    // `message` when it is a text.
    std::optional<QString> message() const { return text(QLatin1StringView("message")); }
    // `errorCode` when it is a text.
    std::optional<QString> errorCode() const { return text(QLatin1StringView("errorCode")); }
    // `message` in text form: a list as its elements' text forms joined with ", " (null
    // elements as "null"), any other value as its text form (see jsonTextForm).
    std::optional<QString> messageInTextForm() const;
    // The machine code: `errorCode`, or `code` when that is absent or null; a text as it
    // is, a whole number as its decimal text, any other value as no code.
    std::optional<QString> machineCode() const;

private:
    QJsonObject m_body;
};

} // namespace CloudAnswer
