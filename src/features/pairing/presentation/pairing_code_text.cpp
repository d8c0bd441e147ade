/*
 * Stateless text helpers: codes are grouped for display and reduced to digits on input, and an
 * expiry time becomes a line in the page language.
 */
#include "features/pairing/presentation/pairing_code_text.h"

#include "core/l10n/app_localizations.h"

namespace PairingCodeText {

QString grouped(const QString& code)
{
    // Letters count as well: "AB12CD" becomes "AB1 2CD".
    return code.size() == 6 ? code.left(3) + u' ' + code.right(3) : code;
}

QString digitsOnly(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        // QChar::isDigit would also accept digits of other scripts; this range drops them.
        if (c >= u'0' && c <= u'9') {
            digits += c;
        }
    }
    return digits;
}

std::optional<QString> normalizedCandidate(const QString& text)
{
    const QString digits = digitsOnly(text);
    return digits.size() == 6 ? std::optional(digits) : std::nullopt;
}

QString expiresAt(const QDateTime& at, const AppLocalizations& texts)
{
    // The language's own time pattern, written with ASCII digits as every number is.
    const QString time
        = QLocale::c().toString(at.toLocalTime().time(), texts.locale().timeFormat(QLocale::ShortFormat));
    return texts.expiresAt(time);
}

} // namespace PairingCodeText
