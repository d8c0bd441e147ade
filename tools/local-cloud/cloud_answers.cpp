/*
 * Builds the JSON answers of the local cloud and takes its requests apart for the route handlers.
 * Error answers carry their status both as the HTTP status and inside the body, so the two agree.
 * The readers do not fail: a missing or malformed part comes back as an empty or fallback value,
 * and the handler decides what to answer.
 */
#include "cloud_answers.h"

#include <QJsonDocument>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace cloud_answers {

Response ok(const QJsonValue& body, int status)
{
    return Response::json(body, status);
}

Response error(int status, const QString& errorCode, const QString& message)
{
    return Response::json(
        QJsonObject{{u"statusCode"_s, status}, {u"errorCode"_s, errorCode}, {u"message"_s, message}}, status);
}

Response notFound(const QString& what)
{
    return error(404, u"NOT_FOUND"_s, what + u" not found"_s);
}

QStringList segments(const Request& request)
{
    // Split first and decode afterwards, so an encoded slash stays inside its segment:
    // "profiles/a%2Fb/history" gives "profiles", "a/b" and "history", not four parts.
    QStringList parts = request.apiPath.split(u'/', Qt::SkipEmptyParts);
    for (QString& part : parts) {
        part = QUrl::fromPercentEncoding(part.toLatin1());
    }
    return parts;
}

QJsonObject bodyObject(const Request& request)
{
    // A body that is not JSON, or whose top level is not an object, gives an empty object, so
    // later lookups fall back to their defaults.
    return QJsonDocument::fromJson(request.body).object();
}

QString bearerToken(const Request& request)
{
    const QByteArray header = request.header("Authorization");
    return header.startsWith("Bearer ") ? QString::fromUtf8(header.mid(7)) : QString();
}

int queryNumber(const Request& request, const QString& name, int fallback)
{
    bool parsed = false;
    // toInt() returns 0 on failure, so the flag is what tells "page=0" from a missing or
    // non-numeric value.
    const int value = request.query.queryItemValue(name).toInt(&parsed);
    return parsed ? value : fallback;
}

QString logLine(const Request& request, int status)
{
    QUrlQuery shown = request.query;
    // The loop walks the items of the original query while `shown` is edited. A repeated key
    // collapses into one masked entry, because each pass removes all of its values before adding
    // the mask.
    const QList<QPair<QString, QString>> items = request.query.queryItems();
    for (const auto& [key, value] : items) {
        if (key.compare(u"token"_s, Qt::CaseInsensitive) == 0) {
            shown.removeAllQueryItems(key);
            shown.addQueryItem(key, u"***"_s);
        }
    }
    const QString query = shown.isEmpty() ? QString() : u'?' + shown.toString(QUrl::FullyEncoded);
    // Which credentials came along, never their values: a walk through the app checks
    // that the bearer token goes only to the API and the profile header where it belongs.
    QString carried;
    if (request.hasHeader("Authorization")) {
        carried += u" [bearer]"_s;
    }
    if (request.hasHeader("x-profile-id")) {
        carried += u" [profile "_s + QString::fromUtf8(request.header("x-profile-id").left(64)) + u']';
    }
    return QString::fromLatin1(request.method) + u' ' + request.path + query + u' ' + QString::number(status) + carried;
}

} // namespace cloud_answers
