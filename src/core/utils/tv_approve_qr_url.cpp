#include "core/utils/tv_approve_qr_url.h"

#include "build_config.h"

#include <QUrl>

QString tvApproveQrUrl(const QString& code)
{
    return tvApproveQrUrl(code, QString::fromUtf8(tavrin::build::apiBaseUrl));
}

QString tvApproveQrUrl(const QString& code, const QString& apiBaseUrl)
{
    const QUrl base(apiBaseUrl);
    QString address = QStringLiteral("https://") + base.host(QUrl::FullyEncoded);
    // `port()` is -1 when the base names none; the address then names none either.
    if (base.port() >= 0) {
        address += u':' + QString::number(base.port());
    }
    address += QStringLiteral("/pair/");
    for (const QChar c : code) {
        if (c >= u'0' && c <= u'9') {
            address += c;
        }
    }
    return address;
}
