/*
 * Checks typed text in two stages: a rule specific to the field answers its own message first,
 * then a shared TypedText check answers a message key that textOf turns into words. The first
 * problem found is the one shown.
 */
#include "features/onboarding/domain/onboarding_form_rules.h"

#include "core/l10n/app_localizations.h"
#include "core/utils/typed_text.h"

namespace {

std::optional<QString> textOf(const std::optional<QString>& key, const AppLocalizations& l10n)
{
    return key ? std::optional(l10n.text(*key)) : std::nullopt;
}

} // namespace

std::optional<QString> OnboardingFormRules::serverCode(const QString& text, const AppLocalizations& l10n)
{
    if (text.trimmed().isEmpty()) {
        return l10n.pleaseEnterCode();
    }
    return textOf(TypedText::entryProblem(text), l10n);
}

std::optional<QString> OnboardingFormRules::playlistName(const QString& text, const AppLocalizations& l10n)
{
    if (text.trimmed().isEmpty()) {
        return l10n.fieldRequired();
    }
    // Trimmed before measuring, so 100 letters followed by two blanks still pass.
    return textOf(TypedText::lineProblem(text.trimmed(), nameMaxLength, QStringLiteral("nameTooLong")), l10n);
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
    return textOf(TypedText::addressProblem(text), l10n);
}

std::optional<QString> OnboardingFormRules::credential(const QString& text, const AppLocalizations& l10n)
{
    return textOf(TypedText::entryProblem(text), l10n);
}
