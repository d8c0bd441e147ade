#include "core/utils/uri_component.h"

#include <QUrl>

QString encodeUriComponent(const QString& text)
{
    // toPercentEncoding keeps A-Z a-z 0-9 - . _ ~ already.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, QByteArrayLiteral("!*'()")));
}
