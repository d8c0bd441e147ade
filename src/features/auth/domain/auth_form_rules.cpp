/*
 * Checks form texts in a fixed order and answers the localized text of the first rule broken, or
 * nullopt when the text passes. The sign-in, registration and reset passwords share `longEnough`,
 * which applies the empty, one-line and length rules in turn; the reset check then adds its
 * character rules.
 */
#include "features/auth/domain/auth_form_rules.h"

#include "core/l10n/app_localizations.h"
#include "core/utils/typed_text.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// ASCII only, with at least two letters after the last dot: a domain ending in `.co` passes, one
// ending in `.c` fails.
bool looksLikeEmail(const QString& text)
{
    // Anchored at the very ends: a trailing line break must fail as well.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,}")));
    return pattern.match(text).hasMatch();
}

// Both ends are included. Plain code units are compared, so É (U+00C9) is no upper-case letter
// here: it lies above Z (U+005A).
bool containsInRange(const QString& text, char16_t first, char16_t last)
{
    return std::any_of(
        text.cbegin(), text.cend(), [=](QChar c) { return c.unicode() >= first && c.unicode() <= last; });
}

// The text of the rule every one-line entry breaks first, if any.
std::optional<QString> entryProblem(const QString& text, const AppLocalizations& l10n)
{
    if (const auto key = TypedText::entryProblem(text)) {
        return l10n.text(*key);
    }
    return std::nullopt;
}

// Required, one line of ordinary characters, and at least `minimum` characters long.
std::optional<QString> longEnough(const QString& text, qsizetype minimum, const AppLocalizations& l10n,
    const QString& emptyProblem, const QString& shortProblem)
{
    if (text.isEmpty()) {
        return emptyProblem;
    }
    // Comes before the length check, so a short text with a control character gets this problem's
    // text and not `shortProblem`.
    if (auto problem = entryProblem(text, l10n)) {
        return problem;
    }
    // `size()` counts UTF-16 code units: an emoji outside the basic plane counts as two, so three
    // of them meet a minimum of 6.
    if (text.size() < minimum) {
        return shortProblem;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> AuthFormRules::email(const QString& text, const AppLocalizations& l10n)
{
    if (text.isEmpty()) {
        return l10n.pleaseEnterEmail();
    }
    // The pattern admits no control character; only the length is left to check.
    if (!looksLikeEmail(text)) {
        return l10n.pleaseEnterValidEmail();
    }
    return entryProblem(text, l10n);
}

std::optional<QString> AuthFormRules::signInPassword(const QString& text, const AppLocalizations& l10n)
{
    return longEnough(text, 6, l10n, l10n.pleaseEnterPassword(), l10n.passwordMin6());
}

std::optional<QString> AuthFormRules::newAccountPassword(const QString& text, const AppLocalizations& l10n)
{
    return longEnough(text, 8, l10n, l10n.pleaseEnterPassword(), l10n.passwordMin8());
}

std::optional<QString> AuthFormRules::confirmation(
    const QString& text, const QString& password, const AppLocalizations& l10n)
{
    if (text.isEmpty()) {
        return l10n.pleaseConfirmPassword();
    }
    // Neither length nor characters are checked here, so a match proves nothing about `password`
    // itself; its own check must run as well.
    if (text != password) {
        return l10n.passwordsDoNotMatch();
    }
    return std::nullopt;
}

std::optional<QString> AuthFormRules::resetPassword(const QString& text, const AppLocalizations& l10n)
{
    // "abc" stops here as too short, "abcdefgh" at the upper-case rule and "Abcdefgh" at the digit
    // rule.
    if (auto problem = longEnough(text, 8, l10n, l10n.pleaseEnterNewPassword(), l10n.passwordMin8())) {
        return problem;
    }
    if (!containsInRange(text, u'A', u'Z')) {
        return l10n.passwordUppercaseRequired();
    }
    if (!containsInRange(text, u'a', u'z')) {
        return l10n.passwordLowercaseRequired();
    }
    if (!containsInRange(text, u'0', u'9')) {
        return l10n.passwordNumberRequired();
    }
    return std::nullopt;
}
