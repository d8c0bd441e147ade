/*
 * Holds the three size tiers and derives the set for a given window from them. Outside the TV
 * layout, of() returns a tier chosen by width alone. In the TV layout it shrinks the large tier by
 * how much of the reference screen the window covers, times a fixed density. The grid helpers then
 * work out column counts and card widths from the sizes of the set they are called on, so their
 * results follow the tier and scale.
 */
#include "core/layout/tavrin_layout_metrics.h"

#include <algorithm>
#include <cmath>

namespace {

// Lower bounds are inclusive: 1280 is large, 1279 and 600 are medium, 599 is compact.
constexpr double kLargeTierMinWidth = 1280;
constexpr double kMediumTierMinWidth = 600;
// The TV layout keeps some air around the large tier even on a full-HD screen.
constexpr double kTvDensity = 0.875;
constexpr double kTvReferenceWidth = 1920;
constexpr double kTvReferenceHeight = 1080;
// Together with the density, the smallest TV factor is 0.52 * 0.875 = 0.455, which turns the large
// poster width of 260 into 118.
constexpr double kTvMinViewportScale = 0.52;
constexpr double kMinScaledSidebarWidth = 248;

// Every size member, so that scaling cannot forget one.
constexpr double TavrinLayoutMetrics::*kSizes[] = {
    &TavrinLayoutMetrics::posterWidth,
    &TavrinLayoutMetrics::channelCardWidth,
    &TavrinLayoutMetrics::posterRadius,
    &TavrinLayoutMetrics::channelRadius,
    &TavrinLayoutMetrics::overlayPaddingH,
    &TavrinLayoutMetrics::overlayPaddingTop,
    &TavrinLayoutMetrics::overlayPaddingBottom,
    &TavrinLayoutMetrics::overlayTitleSize,
    &TavrinLayoutMetrics::metaFontSize,
    &TavrinLayoutMetrics::railGap,
    &TavrinLayoutMetrics::railTitleSize,
    &TavrinLayoutMetrics::brandSize,
    &TavrinLayoutMetrics::railCardWidth,
    &TavrinLayoutMetrics::railSpacing,
    &TavrinLayoutMetrics::catalogCardMinWidth,
    &TavrinLayoutMetrics::catalogCardMaxWidth,
    &TavrinLayoutMetrics::gridGap,
    &TavrinLayoutMetrics::gridPadding,
    &TavrinLayoutMetrics::channelTileMinWidth,
    &TavrinLayoutMetrics::channelTileMaxWidth,
    &TavrinLayoutMetrics::sidebarWidth,
    &TavrinLayoutMetrics::pageTitleSize,
    &TavrinLayoutMetrics::sectionSpacing,
    &TavrinLayoutMetrics::tvBodySize,
    &TavrinLayoutMetrics::heroTitleSize,
    &TavrinLayoutMetrics::heroHeight,
    &TavrinLayoutMetrics::pagePadding,
    &TavrinLayoutMetrics::codeDigitsSize,
};

TavrinLayoutMetrics makeTier(TavrinLayoutMetrics::Tier tier)
{
    // Columns: large, medium, compact.
    const auto pick = [tier](double large, double medium, double compact) {
        switch (tier) {
        case TavrinLayoutMetrics::Tier::Large:
            return large;
        case TavrinLayoutMetrics::Tier::Medium:
            return medium;
        case TavrinLayoutMetrics::Tier::Compact:
            break;
        }
        return compact;
    };
    TavrinLayoutMetrics m;
    m.tier = tier;
    m.posterWidth = pick(260, 160, 118);
    m.channelCardWidth = pick(320, 220, 160);
    m.posterRadius = pick(16, 12, 10);
    m.channelRadius = pick(14, 10, 8);
    m.overlayPaddingH = pick(12, 10, 8);
    m.overlayPaddingTop = pick(10, 8, 6);
    m.overlayPaddingBottom = pick(16, 12, 10);
    m.overlayTitleSize = pick(20, 15, 11);
    m.metaFontSize = pick(17, 13, 10);
    m.railGap = pick(32, 18, 12);
    m.railTitleSize = pick(36, 26, 20);
    m.brandSize = pick(56, 40, 28);
    m.railCardWidth = pick(260, 160, 118);
    m.railSpacing = pick(64, 40, 28);
    m.catalogCardMinWidth = pick(260, 180, 104);
    m.catalogCardMaxWidth = pick(300, 220, 160);
    m.gridGap = pick(40, 24, 14);
    m.gridPadding = pick(48, 28, 16);
    m.channelTileMinWidth = pick(340, 240, 148);
    m.channelTileMaxWidth = pick(380, 280, 180);
    m.sidebarWidth = pick(320, 280, 280);
    m.pageTitleSize = pick(52, 36, 28);
    m.sectionSpacing = pick(56, 36, 28);
    m.tvBodySize = pick(20, 17, 15);
    m.heroTitleSize = pick(52, 36, 28);
    m.heroHeight = pick(680, 500, 360);
    m.pagePadding = pick(80, 28, 16);
    m.codeDigitsSize = pick(72, 64, 48);
    return m;
}

} // namespace

// Built on the first call and kept until the program ends, so the reference stays valid; the same
// holds for the other two tiers.
const TavrinLayoutMetrics& TavrinLayoutMetrics::large()
{
    static const TavrinLayoutMetrics tier = makeTier(Tier::Large);
    return tier;
}

const TavrinLayoutMetrics& TavrinLayoutMetrics::medium()
{
    static const TavrinLayoutMetrics tier = makeTier(Tier::Medium);
    return tier;
}

const TavrinLayoutMetrics& TavrinLayoutMetrics::compact()
{
    static const TavrinLayoutMetrics tier = makeTier(Tier::Compact);
    return tier;
}

TavrinLayoutMetrics TavrinLayoutMetrics::of(double width, double height, bool isTv)
{
    if (!isTv) {
        if (width >= kLargeTierMinWidth) {
            return large();
        }
        return width >= kMediumTierMinWidth ? medium() : compact();
    }
    // A 1280 x 720 window gives 0.667 * 0.875 = 0.583, so the poster width is 260 * 0.583, rounded
    // to 152. At full HD or above the factor is 0.875, so a TV set is always smaller than the
    // large tier.
    TavrinLayoutMetrics tv = large().scaled(tvViewportScale(width, height) * kTvDensity);
    tv.tv = true;
    return tv;
}

double TavrinLayoutMetrics::tvViewportScale(double width, double height)
{
    if (width >= kTvReferenceWidth && height >= kTvReferenceHeight) {
        return 1.0;
    }
    // The tighter dimension decides: 1920 x 800 gives 800 / 1080 = 0.74. A window without a size
    // yet gets the lower limit, not zero.
    return std::clamp(std::min(width / kTvReferenceWidth, height / kTvReferenceHeight), kTvMinViewportScale, 1.0);
}

TavrinLayoutMetrics TavrinLayoutMetrics::scaled(double factor) const
{
    // Sets are only ever shrunk; a factor of 1 or more, or just below it, returns the set
    // unchanged.
    if (factor >= 0.999) {
        return *this;
    }
    TavrinLayoutMetrics result = *this;
    for (const auto size : kSizes) {
        // std::round rounds halves away from zero.
        result.*size = std::round(this->*size * factor);
    }
    // catalogGridCardWidthForPanel() hands the catalogue pair to std::clamp, whose behaviour is
    // undefined when the lower bound exceeds the upper one.
    result.catalogCardMaxWidth = std::max(result.catalogCardMaxWidth, result.catalogCardMinWidth);
    result.channelTileMaxWidth = std::max(result.channelTileMaxWidth, result.channelTileMinWidth);
    // At the smallest TV factor the sidebar would be 320 * 0.455 = 146, so it is raised to 248.
    result.sidebarWidth = std::max(result.sidebarWidth, kMinScaledSidebarWidth);
    return result;
}

double TavrinLayoutMetrics::clampBetween(double value, double a, double b)
{
    // std::clamp needs its bounds in order, so they are sorted first: clampBetween(12, 10, 2)
    // answers 10.
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

int TavrinLayoutMetrics::clampBetweenInt(int value, int a, int b)
{
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

int TavrinLayoutMetrics::catalogPosterColumnCount(double width) const
{
    return catalogPosterColumnCount(width, catalogCardMinWidth);
}

int TavrinLayoutMetrics::catalogPosterColumnCount(double width, double cardWidth) const
{
    const int minColumns = tv ? 3 : 2;
    const int maxColumns = tv ? 6 : 8;
    const double usable = width - 2 * gridPadding;
    if (usable <= 0) {
        return minColumns;
    }
    // n cards take n widths and n - 1 gaps, so adding one gap to the usable width lets a plain
    // division count them. In the large tier a width of 1280 leaves 1280 - 96 = 1184, and (1184 +
    // 40) / (260 + 40) = 4.08 gives 4 columns.
    const int fitting = std::max(1, static_cast<int>(std::floor((usable + gridGap) / (cardWidth + gridGap))));
    // The minimum wins even when fewer cards fit: a compact width of 200 fits one card but still
    // answers 2.
    return std::clamp(fitting, minColumns, maxColumns);
}

int TavrinLayoutMetrics::channelGridColumns(double width) const
{
    const double usable = width - 2 * gridPadding;
    if (usable <= 0) {
        return 1;
    }
    // Same counting as for posters, with the smallest tile width: 1280 in the large tier gives
    // 1224 / 380 = 3.22, so 3 columns.
    const int fitting = static_cast<int>(std::floor((usable + gridGap) / (channelTileMinWidth + gridGap)));
    return std::clamp(fitting, 1, 6);
}

double TavrinLayoutMetrics::catalogGridCardWidthForPanel(int columns, double panelWidth) const
{
    // Keeps the division below away from zero.
    columns = std::max(columns, 1);
    if (panelWidth <= 0) {
        return catalogCardMinWidth;
    }
    const double usable = panelWidth - 2 * gridPadding;
    // Too little room for a meaningful share, so the smallest card width is used.
    if (usable <= gridGap) {
        return catalogCardMinWidth;
    }
    // Shares what the gaps leave among the columns: four columns in a large panel of 1280 give
    // (1184 - 120) / 4 = 266. A single column would get 1184 and is held to the maximum of 300.
    return std::clamp((usable - gridGap * (columns - 1)) / columns, catalogCardMinWidth, catalogCardMaxWidth);
}
