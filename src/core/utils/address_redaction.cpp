#include "core/utils/address_redaction.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {

// One user name, password or path segment: it ends at a separator, plain or
// percent-encoded ("%26" is "&", "%2F" is "/", "%40" is "@").
const QString segment = uR"((?:(?!%26|%2F|%40)[^&/?#@\s"'<>])+)"_s;
// "/" plain or encoded.
const QString slash = u"(?:/|%2F)"_s;

QRegularExpression pattern(const QString& source)
{
    return QRegularExpression(source, QRegularExpression::CaseInsensitiveOption);
}

} // namespace

QString redactAddressCredentials(const QString& text)
{
    // A parameter's value runs to the next separator, encoded or not.
    static const QRegularExpression parameter = pattern(
        uR"(((?:[?&;]|%3F|%26)(?:(?:access_|refresh_)?token|username|password)(?:=|%3D))(?:(?!%26)[^&\s"'<>#])+)"_s);
    static const QRegularExpression userInfo
        = pattern(u"([a-z][a-z0-9+.-]*(?:://|%3A%2F%2F))"_s + segment + u"(@|%40)"_s);
    static const QRegularExpression xtreamPath = pattern(u"("_s + slash + u"(?:live|movie|series)"_s + slash + u")"_s
        + segment + u"("_s + slash + u")"_s + segment + u"("_s + slash + u")"_s);

    QString masked = text;
    masked.replace(parameter, u"\\1***"_s);
    masked.replace(userInfo, u"\\1***\\2"_s);
    masked.replace(xtreamPath, u"\\1***\\2***\\3"_s);
    return masked;
}
