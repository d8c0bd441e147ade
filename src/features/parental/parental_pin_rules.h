#pragma once

#include <QString>
#include <optional>

class AppLocalizations;

// The checks of the two parental PIN dialogs. Each answers the text for the dialog's
// error line in the language of `l10n`, or none when the input passes.
class ParentalPinRules {
public:
    // Unlock: the PIN, trimmed, has at least four characters (whether it is right is
    // the lock service's answer).
    static std::optional<QString> unlockInput(const QString& pin, const AppLocalizations& l10n);
    // Set: the new PIN, trimmed, is exactly four ASCII digits, and the confirmation,
    // trimmed, equals it.
    static std::optional<QString> newPin(const QString& pin, const QString& confirmation, const AppLocalizations& l10n);
};
