/*
 * Works out card and rail sizes from a width and the TV flag, and turns a loosely typed progress
 * value into a bar fraction. Poster and channel rails build on the card heights, so a change to a
 * card's shape carries over to its rail.
 */
#include "core/widgets/poster_card_rules.h"

#include <algorithm>
#include <cmath>

double PosterCardRules::posterLayoutHeight(double width, bool tv)
{
    return width * 1.5 + tvLayoutVerticalPadding(tv);
}

double PosterCardRules::channelBoxHeight(double width, bool tv)
{
    return width * 9 / 16 + tvLayoutVerticalPadding(tv);
}

double PosterCardRules::railHeight(RailItem firstItem, double firstWidth, bool tv)
{
    const double tvExtra = tv ? 10 : 0;
    switch (firstItem) {
    case RailItem::Poster:
        return posterLayoutHeight(firstWidth, tv) + tvExtra;
    case RailItem::Channel:
        return channelBoxHeight(firstWidth, tv) + 8 + tvExtra;
    case RailItem::Other:
        break;
    }
    return 280;
}

bool PosterCardRules::useFocusChrome(bool tv, double windowWidth, double windowHeight)
{
    return tv || std::min(windowWidth, windowHeight) >= 600;
}

bool PosterCardRules::showsProgress(const QVariant& progress)
{
    bool ok = false;
    const double value = progress.toDouble(&ok);
    // Text that is no number, a null, NaN and infinity all count as no progress.
    return ok && progress.isValid() && !progress.isNull() && std::isfinite(value) ? value > 0 : false;
}

double PosterCardRules::progressFraction(const QVariant& progress)
{
    return showsProgress(progress) ? std::clamp(progress.toDouble(), 0.0, 1.0) : 0.0;
}

double PosterCardRules::gridCellWidth(double available, int columns, double padding, double gap)
{
    // At least one column, so the division holds. 1000 wide with 4 columns, padding 20 and gap 10
    // gives (1000 - 40 - 30) / 4 = 232.5.
    const int n = std::max(1, columns);
    return std::max(0.0, (available - 2 * padding - (n - 1) * gap) / n);
}
