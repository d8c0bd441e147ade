/*
 * Supplies the TV keyboard with its key rows and letter sets, and answers two questions for its
 * text fields: which key press opens it and where a backspace must cut.
 */
#include "core/widgets/tv_keyboard_rules.h"

#include "core/tv/tv_remote_keys.h"

#include <QTextBoundaryFinder>

namespace {

QVariantList rowsOf(std::initializer_list<const char16_t*> rows)
{
    QVariantList result;
    for (const char16_t* row : rows) {
        // Splitting at the empty string yields each character plus an empty part at both ends,
        // which SkipEmptyParts drops. The row is appended as one nested list.
        result.append(QString::fromUtf16(row).split(QString(), Qt::SkipEmptyParts));
    }
    return result;
}

} // namespace

QStringList TvKeyboardRules::symbols()
{
    return {QStringLiteral("@"), QStringLiteral("."), QStringLiteral("-"), QStringLiteral("_"), QStringLiteral("/"),
        QStringLiteral(":")};
}

QVariantList TvKeyboardRules::characterRows(LetterSet set)
{
    if (set == LetterSet::Arabic) {
        return rowsOf({u"ضصثقفغعهخحجد", u"شسيبلاتنمكطذ", u"ئءؤرىةوزظأإآ", u"1234567890"});
    }
    return rowsOf({u"qwertyuiop", u"asdfghjkl", u"zxcvbnm", u"1234567890"});
}

TvKeyboardRules::LetterSet TvKeyboardRules::firstSet(bool arabicApp)
{
    return arabicApp ? LetterSet::Arabic : LetterSet::Latin;
}

TvKeyboardRules::LetterSet TvKeyboardRules::otherSet(LetterSet set)
{
    return set == LetterSet::Arabic ? LetterSet::Latin : LetterSet::Arabic;
}

bool TvKeyboardRules::opensKeyboard(int key, int modifiers)
{
    return key != Qt::Key_Space && TvRemoteKeys::isActivationKey(key, Qt::KeyboardModifiers(modifiers));
}

int TvKeyboardRules::lastCharacterStart(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // "ab" gives 1; "a" followed by "e" and a combining accent also gives 1, though it has three
    // code units. Empty text has no previous boundary (-1) and gives 0.
    finder.toEnd();
    const qsizetype start = finder.toPreviousBoundary();
    return start < 0 ? 0 : int(start);
}
