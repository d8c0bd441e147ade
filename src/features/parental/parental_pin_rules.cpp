/*
 * Judges the typed text alone, without the stored PIN; the first rule that fails supplies the
 * message.
 */
#include "features/parental/parental_pin_rules.h"

#include "core/l10n/app_localizations.h"

#include <algorithm>

namespace {

bool isFourAsciiDigits(const QString& text)
{
    return text.size() == 4
        && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; });
}

} // namespace

std::optional<QString> ParentalPinRules::unlockInput(const QString& pin, const AppLocalizations& l10n)
{
    // Only a lower bound: "abcd" and "12345" pass here and go on to the comparison with the stored
    // PIN.
    if (pin.trimmed().size() < 4) {
        return l10n.enterFourDigitPinShort();
    }
    return std::nullopt;
}

std::optional<QString> ParentalPinRules::newPin(
    const QString& pin, const QString& confirmation, const AppLocalizations& l10n)
{
    const QString trimmed = pin.trimmed();
    // Format comes before equality, so "12a4" typed twice still gets the four-digits text.
    if (!isFourAsciiDigits(trimmed)) {
        return l10n.pinFourDigits();
    }
    if (confirmation.trimmed() != trimmed) {
        return l10n.pinsDoNotMatch();
    }
    return std::nullopt;
}
