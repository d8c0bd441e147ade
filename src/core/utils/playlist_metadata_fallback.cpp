/*
 * Chooses between a primary and a fallback source, one field at a time. Texts must pass the
 * placeholder test and come back trimmed. Lists lose only their blank entries, so an entry "n/a"
 * survives, and the two lists are never mixed.
 */
#include "core/utils/playlist_metadata_fallback.h"

#include "core/utils/json_parsing.h"

namespace {

std::optional<QString> realValue(const std::optional<QString>& text)
{
    // The presence test comes first so that an absent text is not dereferenced.
    if (!text || PlaylistMetadataFallback::isPlaceholder(*text)) {
        return std::nullopt;
    }
    return text->trimmed();
}

QStringList withoutBlanks(const QStringList& list)
{
    QStringList result;
    for (const QString& entry : list) {
        if (!isBlank(entry)) {
            result.append(entry);
        }
    }
    return result;
}

} // namespace

bool PlaylistMetadataFallback::isPlaceholder(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return true;
    }
    // The whole trimmed text must match: " N/A " is a placeholder, "None of Them" is not.
    for (const auto placeholder : {u"n/a", u"na", u"-", u"\u2014", u"tbd", u"...", u"null", u"none"}) {
        if (trimmed.compare(QStringView(placeholder), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

std::optional<QString> PlaylistMetadataFallback::string(
    const std::optional<QString>& primary, const std::optional<QString>& fallback)
{
    if (auto value = realValue(primary)) {
        return value;
    }
    // The fallback can be a placeholder too, in which case there is no value at all.
    return realValue(fallback);
}

QStringList PlaylistMetadataFallback::cast(
    const std::optional<QStringList>& primary, const std::optional<QStringList>& fallback)
{
    return nonBlankEntries(primary, fallback);
}

QStringList PlaylistMetadataFallback::genres(
    const std::optional<QStringList>& primary, const std::optional<QStringList>& fallback)
{
    return nonBlankEntries(primary, fallback);
}

QStringList PlaylistMetadataFallback::nonBlankEntries(
    const std::optional<QStringList>& primary, const std::optional<QStringList>& fallback)
{
    if (primary) {
        QStringList entries = withoutBlanks(*primary);
        // A primary list holding only blanks counts as missing and lets the fallback through.
        if (!entries.isEmpty()) {
            return entries;
        }
    }
    // With neither source usable the result is an empty list.
    return fallback ? withoutBlanks(*fallback) : QStringList();
}
