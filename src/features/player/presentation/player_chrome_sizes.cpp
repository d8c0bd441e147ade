/*
 * Builds the three size sets from one table with a column for each kind of player. sizesFor()
 * starts from a default PlayerChromeSizes and overwrites the members that have a row, so the
 * others keep the value given in the header. The accessors build their set on the first call and
 * return the same object afterwards.
 */
#include "features/player/presentation/player_chrome_sizes.h"

#include <array>

namespace {

// The sizes that differ between the kinds of player, one row each.
struct TierSize {
    // Names the member that the row sets. A row that leaves out a trailing column would compile
    // and put 0 there.
    double PlayerChromeSizes::*size;
    double tv;
    double touch;
    double pointer;
};

// clang-format off
constexpr std::array tierSizes{
    TierSize{&PlayerChromeSizes::margin,            48, 12, 24},
    TierSize{&PlayerChromeSizes::topBarSpacing,     12, 8, 8},
    TierSize{&PlayerChromeSizes::topButtonSize,     52, 44, 44},
    TierSize{&PlayerChromeSizes::backIconSize,      24, 20, 20},
    TierSize{&PlayerChromeSizes::settingsIconSize,  26, 22, 22},
    TierSize{&PlayerChromeSizes::titleSize,         21, 17, 17},
    TierSize{&PlayerChromeSizes::dockPaddingH,      20, 12, 10},
    TierSize{&PlayerChromeSizes::dockPaddingV,      10, 10, 4},
    TierSize{&PlayerChromeSizes::dockSpacing,       4, 6, 4},
    TierSize{&PlayerChromeSizes::episodeButtonSize, 52, 44, 48},
    TierSize{&PlayerChromeSizes::episodeIconSize,   24, 22, 24},
    TierSize{&PlayerChromeSizes::skipLongSize,      56, 48, 48},
    TierSize{&PlayerChromeSizes::skipLongIconSize,  24, 23, 24},
    TierSize{&PlayerChromeSizes::skipShortSize,     56, 44, 48},
    TierSize{&PlayerChromeSizes::skipShortIconSize, 24, 21, 24},
    TierSize{&PlayerChromeSizes::playPauseSize,     44, 72, 44},
    TierSize{&PlayerChromeSizes::bottomSpacing,     12, 6, 6},
    TierSize{&PlayerChromeSizes::seekTrackHeight,   3.2, 2.4, 3.2},
    TierSize{&PlayerChromeSizes::seekHandleSize,    12, 12.8, 12},
    TierSize{&PlayerChromeSizes::bottomRowSpacing,  12, 2, 6},
    TierSize{&PlayerChromeSizes::timeLeadingGap,    6, 0, 6},
    TierSize{&PlayerChromeSizes::barButtonSize,     48, 36, 40},
};
// clang-format on

PlayerChromeSizes sizesFor(double TierSize::*tier)
{
    PlayerChromeSizes sizes;
    for (const TierSize& row : tierSizes) {
        // Both sides go through member pointers: for the margin row and the touch column this sets
        // sizes.margin to 12.
        sizes.*row.size = row.*tier;
    }
    return sizes;
}

} // namespace

const PlayerChromeSizes& PlayerChromeSizes::tv()
{
    // Initialized once, even with several threads calling, so the returned reference stays valid
    // between calls.
    static const PlayerChromeSizes sizes = sizesFor(&TierSize::tv);
    return sizes;
}

const PlayerChromeSizes& PlayerChromeSizes::touch()
{
    static const PlayerChromeSizes sizes = sizesFor(&TierSize::touch);
    return sizes;
}

const PlayerChromeSizes& PlayerChromeSizes::pointer()
{
    static const PlayerChromeSizes sizes = sizesFor(&TierSize::pointer);
    return sizes;
}
