#pragma once

#include <QString>
#include <optional>

class AppLocalizations;

// The checks the sign-in, registration and password pages run on submit. Each
// answers the text to show under its field in the language of `l10n`, or none when
// the text passes. Texts are checked exactly as typed: nothing is trimmed here. Every
// text is first refused with a control character or over 256 characters.
class AuthFormRules {
public:
    // Required, and the whole text an e-mail address (blanks around it included fail).
    static std::optional<QString> email(const QString& text, const AppLocalizations& l10n);
    // Sign-in: required, at least 6 characters.
    static std::optional<QString> signInPassword(const QString& text, const AppLocalizations& l10n);
    // Registration: required, at least 8 characters.
    static std::optional<QString> newAccountPassword(const QString& text, const AppLocalizations& l10n);
    // Required, and exactly the password typed above it.
    static std::optional<QString> confirmation(
        const QString& text, const QString& password, const AppLocalizations& l10n);
    // Password reset: required, at least 8 characters, with an upper-case letter, a
    // lower-case letter and a digit, counting only A-Z, a-z and 0-9.
    static std::optional<QString> resetPassword(const QString& text, const AppLocalizations& l10n);
};
