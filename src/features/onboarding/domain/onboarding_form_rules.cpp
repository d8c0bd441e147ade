#include "features/onboarding/domain/onboarding_form_rules.h"

#include "core/l10n/app_localizations.h"

std::optional<QString> OnboardingFormRules::serverCode(const QString& text, const AppLocalizations& l10n)
{
    if (text.trimmed().isEmpty()) {
        return l10n.pleaseEnterCode();
    }
    return std::nullopt;
}

std::optional<QString> OnboardingFormRules::playlistName(const QString& text, const AppLocalizations& l10n)
{
    if (text.trimmed().isEmpty()) {
        return l10n.fieldRequired();
    }
    return std::nullopt;
}

std::optional<QString> OnboardingFormRules::playlistUrl(const QString& text, const AppLocalizations& l10n)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return l10n.fieldRequired();
    }
    if (!trimmed.startsWith(QLatin1String("http://")) && !trimmed.startsWith(QLatin1String("https://"))) {
        return l10n.mustStartWithHttp();
    }
    return std::nullopt;
}
