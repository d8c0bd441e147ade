#pragma once

#include <QString>
#include <optional>

class AppLocalizations;

// The checks of the onboarding forms. Each answers the text to show under its field
// in the language of `l10n`, or none when the text passes. No field takes a control
// character.
class OnboardingFormRules {
public:
    // The longest playlist name, as the playlist form takes it.
    static constexpr qsizetype nameMaxLength = 100;

    // Something other than blanks, at most 256 characters.
    static std::optional<QString> serverCode(const QString& text, const AppLocalizations& l10n);
    // Something other than blanks, at most `nameMaxLength` characters once trimmed.
    static std::optional<QString> playlistName(const QString& text, const AppLocalizations& l10n);
    // Required; trimmed, it starts with "http://" or "https://", in lower case, names a
    // host, holds no blank and has at most 2048 characters.
    static std::optional<QString> playlistUrl(const QString& text, const AppLocalizations& l10n);
    // A user name or password: may be blank; at most 256 characters.
    static std::optional<QString> credential(const QString& text, const AppLocalizations& l10n);
};
