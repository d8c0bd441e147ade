#pragma once

#include "support/fake_cloud.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

// How the cloud answers: JSON bodies, its error envelope, and reading requests.
namespace cloud_answers {

using Response = tavrin::test::FakeResponse;
using Request = tavrin::test::RecordedRequest;

Response ok(const QJsonValue& body, int status = 200);
// {"statusCode", "errorCode", "message"}
Response error(int status, const QString& errorCode, const QString& message);
Response notFound(const QString& what);

// The request's path below the API base, split and percent-decoded.
QStringList segments(const Request& request);
QJsonObject bodyObject(const Request& request);
QString bearerToken(const Request& request);
int queryNumber(const Request& request, const QString& name, int fallback);

// The request line for the log: the value of every "token" parameter masked, and
// whether a bearer token and a profile header came along.
QString logLine(const Request& request, int status);

} // namespace cloud_answers
