#pragma once

#include "core/api/api_request.h"

#include <QString>
#include <QUrl>

// Addresses of API requests.

// Percent-encodes text the way encodeURIComponent does: everything but letters, digits
// and - _ . ! ~ * ' ( ) is encoded as UTF-8 ("+" becomes %2B, "/" becomes %2F).
QString encodeUriComponent(const QString& text);

// An identifier placed in a request path as exactly one segment.
QString encodePathSegment(const QString& id);

// True for an absolute http or https address, which a request uses as it is.
bool isAbsoluteHttpAddress(const QString& path);

// The base followed by the path, every doubled slash of the joined path collapsed (so
// "/profiles" and "profiles" land under the base alike), then the encoded query.
// An absolute http(s) path is used as it is.
QUrl joinApiUrl(const QUrl& baseUrl, const QString& path, const ApiQuery& query = {});

// Whether a request for `path` is addressed to the API: every relative path is, an
// absolute address only when it lies under the base (same scheme, host and port, and
// a path below the base's).
bool isUnderApiBase(const QUrl& baseUrl, const QString& path);
