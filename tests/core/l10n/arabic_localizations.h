#pragma once

#include "core/l10n/app_localizations.h"

// The Arabic texts, for tests that compare both languages (English is
// AppLocalizations::inEnglish()).
inline const AppLocalizations& inArabic()
{
    static const AppLocalizations l10n{QLocale(QStringLiteral("ar"))};
    return l10n;
}
