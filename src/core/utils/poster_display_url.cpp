/*
 * Prepares an artwork address for loading by trimming it and swapping a plain http scheme for
 * https; posterDisplayUrl relies on upgradeInsecureMediaUrl for both steps.
 */
#include "core/utils/poster_display_url.h"

std::optional<QString> upgradeInsecureMediaUrl(const std::optional<QString>& url)
{
    if (!url) {
        return std::nullopt;
    }
    QString trimmed = url->trimmed();
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    static const QString insecure = QStringLiteral("http://");
    if (trimmed.startsWith(insecure, Qt::CaseSensitive)) {
        trimmed.replace(0, insecure.size(), QStringLiteral("https://"));
    }
    return trimmed;
}

std::optional<QString> posterDisplayUrl(const std::optional<QString>& url)
{
    auto upgraded = upgradeInsecureMediaUrl(url);
    if (upgraded && upgraded->isEmpty()) {
        return std::nullopt;
    }
    return upgraded;
}
