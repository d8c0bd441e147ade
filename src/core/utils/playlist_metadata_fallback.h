#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Prefers the provider's own metadata and falls back to a second source (TMDB)
// only where the provider's is missing or a placeholder such as "n/a" or "TBD".
class PlaylistMetadataFallback {
public:
    PlaylistMetadataFallback() = delete;

    // Empty after trimming, or one of the placeholder words in any capitalisation.
    static bool isPlaceholder(QStringView text);

    // The trimmed primary when it is a real value, else the trimmed fallback under the same test.
    static std::optional<QString> string(const std::optional<QString>& primary, const std::optional<QString>& fallback);

    // The primary's non-blank entries (untrimmed) when it has any, else the fallback's.
    static QStringList cast(const std::optional<QStringList>& primary, const std::optional<QStringList>& fallback);
    static QStringList genres(const std::optional<QStringList>& primary, const std::optional<QStringList>& fallback);

private:
    static QStringList nonBlankEntries(
        const std::optional<QStringList>& primary, const std::optional<QStringList>& fallback);
};
