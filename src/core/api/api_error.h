#pragma once

#include "core/api/api_response.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <exception>
#include <optional>
#include <string>

// A failed request to the cloud. Repositories inspect it (kind, status, decoded body,
// error code) to build their own messages. Its text form names the kind, the method,
// the path without query and the failure, never headers or tokens.
class ApiError : public std::exception {
public:
    enum class Kind {
        ConnectionTimeout,
        SendTimeout,
        ReceiveTimeout,
        BadCertificate,
        // A status outside 200-299, or a body that does not decode; the response is attached.
        BadResponse,
        Cancelled,
        // No connection could be made, or it broke before the answer was complete.
        ConnectionError,
        Unknown,
    };

    // The request that failed.
    struct Origin {
        QByteArray method;
        // As the caller gave it.
        QString path;
        // The address it was sent to, query included.
        QUrl url;
    };

    // A failure without a response.
    ApiError(Kind kind, QString message, Origin origin = {});
    // A response that counts as a failure.
    static ApiError badResponse(ApiResponse response, QString message, Origin origin = {});

    Kind kind() const { return m_kind; }
    QString message() const { return m_message; }
    QByteArray method() const { return m_origin.method; }
    QString path() const { return m_origin.path; }
    QUrl url() const { return m_origin.url; }

    bool hasResponse() const { return m_response.has_value(); }
    const std::optional<ApiResponse>& response() const { return m_response; }
    // The response's status; none without a response.
    std::optional<int> statusCode() const;
    // The decoded body; undefined without a response.
    QJsonValue data() const;
    // The body's `errorCode`, else its `code` (text, or an integer as decimal text); none
    // when the body is not a JSON object or neither is usable.
    std::optional<QString> errorCode() const;
    bool isTimeout() const;

    // "ApiError [<kind>] <METHOD> <path>: <message>"
    QString toString() const;
    const char* what() const noexcept override { return m_text.c_str(); }

    static QString kindName(Kind kind);

private:
    ApiError(Kind kind, QString message, Origin origin, std::optional<ApiResponse> response);

    Kind m_kind;
    QString m_message;
    Origin m_origin;
    std::optional<ApiResponse> m_response;
    std::string m_text;
};
