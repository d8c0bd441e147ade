#pragma once

#include <QString>
#include <optional>

class AppLocalizations;

// The checks of the onboarding forms. Each answers the text to show under its field
// in the language of `l10n`, or none when the text passes.
class OnboardingFormRules {
public:
    // Something other than blanks.
    static std::optional<QString> serverCode(const QString& text, const AppLocalizations& l10n);
    static std::optional<QString> playlistName(const QString& text, const AppLocalizations& l10n);
    // Required; trimmed, it starts with "http://" or "https://", in lower case.
    static std::optional<QString> playlistUrl(const QString& text, const AppLocalizations& l10n);
};
