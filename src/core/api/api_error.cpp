/*
 * Builds the error that requests fail with and derives its status, body, error code and text from
 * the attached response and the origin. Both ways of creating one end in the private constructor,
 * which fixes the text once.
 */
#include "core/api/api_error.h"

#include "core/api/cloud_answer.h"

#include <QJsonObject>

ApiError::ApiError(Kind kind, QString message, Origin origin)
    : ApiError(kind, std::move(message), std::move(origin), std::nullopt)
{ }

// Being the only public way to attach a response, this ties a status code to the bad response
// kind.
ApiError ApiError::badResponse(ApiResponse response, QString message, Origin origin)
{
    return ApiError(Kind::BadResponse, std::move(message), std::move(origin), std::move(response));
}

ApiError::ApiError(Kind kind, QString message, Origin origin, std::optional<ApiResponse> response)
    : m_kind(kind)
    , m_message(std::move(message))
    , m_origin(std::move(origin))
    , m_response(std::move(response))
{
    // Comes after the members are set, because toString() reads them. The text is stored because
    // what() returns a pointer that must stay valid as long as the error.
    m_text = toString().toStdString();
}

std::optional<int> ApiError::statusCode() const
{
    return m_response ? std::optional<int>(m_response->statusCode) : std::nullopt;
}

QJsonValue ApiError::data() const
{
    return m_response ? m_response->data : QJsonValue(QJsonValue::Undefined);
}

std::optional<QString> ApiError::errorCode() const
{
    return CloudAnswer::ErrorBody(data()).machineCode();
}

bool ApiError::isTimeout() const
{
    return m_kind == Kind::ConnectionTimeout || m_kind == Kind::SendTimeout || m_kind == Kind::ReceiveTimeout;
}

QString ApiError::kindName(Kind kind)
{
    switch (kind) {
    case Kind::ConnectionTimeout:
        return QStringLiteral("connection timeout");
    case Kind::SendTimeout:
        return QStringLiteral("send timeout");
    case Kind::ReceiveTimeout:
        return QStringLiteral("receive timeout");
    case Kind::BadCertificate:
        return QStringLiteral("bad certificate");
    case Kind::BadResponse:
        return QStringLiteral("bad response");
    case Kind::Cancelled:
        return QStringLiteral("cancelled");
    case Kind::ConnectionError:
        return QStringLiteral("connection error");
    case Kind::Unknown:
        // With no default case, a compiler can warn when a new kind has no name.
        break;
    }
    return QStringLiteral("unknown");
}

QString ApiError::toString() const
{
    QString text = QStringLiteral("ApiError [%1]").arg(kindName(m_kind));
    if (!m_origin.method.isEmpty()) {
        text += QLatin1Char(' ') + QString::fromLatin1(m_origin.method);
    }
    // An address may carry secrets in its query or user part; the text form never shows them.
    const QString path = m_origin.path.section(QLatin1Char('?'), 0, 0).section(QLatin1Char('#'), 0, 0);
    // Only an absolute address can hold a user part, so a relative path is printed as it stands:
    // "/profiles?page=2" with GET gives "GET /profiles".
    const QUrl absolute(path);
    if (absolute.isValid() && !absolute.isRelative()) {
        text += QLatin1Char(' ') + absolute.toString(QUrl::RemoveUserInfo);
    } else if (!path.isEmpty()) {
        text += QLatin1Char(' ') + path;
    }
    return text + QStringLiteral(": ") + m_message;
}
