/*
 * Turns a quality into its label or debug name, and a label back into a quality, through one
 * shared table.
 */
#include "core/content/quality.h"

#include <array>

namespace {

struct QualityNames {
    Quality quality;
    const char16_t* label;
    const char* name;
};

// Rows must follow the order of the enumerators, because namesOf uses the enum's value as the
// index: fullHd is 2 and finds the third row. A new quality needs its row at the same position.
constexpr std::array<QualityNames, 5> names{{
    {Quality::sd, u"SD", "sd"},
    {Quality::hd, u"HD", "hd"},
    {Quality::fullHd, u"FHD", "fullHd"},
    {Quality::fourK, u"4K", "fourK"},
    {Quality::auto_, u"Auto", "auto"},
}};

const QualityNames& namesOf(Quality quality)
{
    return names[static_cast<std::size_t>(quality)];
}

} // namespace

QString qualityLabel(Quality quality)
{
    return QString::fromUtf16(namesOf(quality).label);
}

std::optional<Quality> qualityForLabel(QStringView label)
{
    for (const auto& entry : names) {
        if (label == QStringView(entry.label)) {
            return entry.quality;
        }
    }
    return std::nullopt;
}

QString qualityDebugName(Quality quality)
{
    return QStringLiteral("Quality.") + QLatin1StringView(namesOf(quality).name);
}
