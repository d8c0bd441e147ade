/*
 * Checks typed text rule by rule, and the order decides which message the viewer gets when several
 * are broken. Entries and addresses both pass through `lineProblem`, each with its own limit and
 * message key.
 */
#include "core/utils/typed_text.h"

#include <QUrl>
#include <algorithm>

namespace {

bool isControlCharacter(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

} // namespace

bool TypedText::hasControlCharacter(QStringView text)
{
    return std::any_of(text.begin(), text.end(), isControlCharacter);
}

std::optional<QString> TypedText::lineProblem(QStringView text, qsizetype maxLength, const QString& tooLongKey)
{
    if (hasControlCharacter(text)) {
        return QStringLiteral("textHasControlCharacters");
    }
    // Counts UTF-16 units, so an emoji may count as two; a text of exactly `maxLength` passes.
    if (text.size() > maxLength) {
        return tooLongKey;
    }
    return std::nullopt;
}

std::optional<QString> TypedText::entryProblem(QStringView text)
{
    return lineProblem(text, entryMaxLength, QStringLiteral("entryTooLong"));
}

std::optional<QString> TypedText::addressProblem(const QString& address)
{
    // Has to run before the trimming, which would silently drop a line break or tab at either end.
    if (hasControlCharacter(address)) {
        return QStringLiteral("textHasControlCharacters");
    }
    const QString trimmed = address.trimmed();
    if (auto problem = lineProblem(trimmed, addressMaxLength, QStringLiteral("addressTooLong"))) {
        return problem;
    }
    if (std::any_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isSpace(); })) {
        return QStringLiteral("addressHasSpaces");
    }
    // Strict mode reports malformed input as invalid, where the tolerant default would try to
    // correct it.
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) {
        return QStringLiteral("addressNeedsHost");
    }
    return std::nullopt;
}
