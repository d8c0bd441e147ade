/*
 * Builds text styles on the first call that asks for them and hands out a const reference to the
 * same object from then on. Most accessors keep their style in a function-local static, filled
 * through a shared helper that turns a palette value into a colour. Three accessors hold nothing
 * and forward to a title style instead, so a change to that title reaches them too. No accessor
 * uses instance state, so C++ callers and QML read from the same objects.
 */
#include "core/theme/app_typography.h"

#include "core/theme/app_palette.h"

namespace {

TextStyle makeStyle(double size, int weight, double height, QRgb color)
{
    // Aggregate initialisation goes by position, so the order here must match the members of
    // TextStyle: size, weight, height, color.
    return TextStyle{size, weight, height, AppPalette::color(color)};
}

} // namespace

AppTypography::AppTypography(QObject* parent)
    : QObject(parent)
{ }

const TextStyle& AppTypography::displayLarge()
{
    static const TextStyle style = makeStyle(48, 700, 1.2, AppPalette::cream);
    return style;
}

const TextStyle& AppTypography::displayMedium()
{
    static const TextStyle style = makeStyle(40, 700, 1.2, AppPalette::cream);
    return style;
}

const TextStyle& AppTypography::displaySmall()
{
    static const TextStyle style = makeStyle(32, 600, 1.25, AppPalette::cream);
    return style;
}

const TextStyle& AppTypography::headlineLarge()
{
    static const TextStyle style = makeStyle(28, 600, 1.3, AppPalette::cream);
    return style;
}

const TextStyle& AppTypography::headlineMedium()
{
    static const TextStyle style = makeStyle(24, 600, 1.3, AppPalette::cream);
    return style;
}

const TextStyle& AppTypography::headlineSmall()
{
    static const TextStyle style = makeStyle(20, 600, 1.4, AppPalette::cream);
    return style;
}

const TextStyle& AppTypography::titleLarge()
{
    static const TextStyle style = makeStyle(18, 600, 1.4, AppPalette::cream);
    return style;
}

const TextStyle& AppTypography::titleMedium()
{
    static const TextStyle style = makeStyle(16, 600, 1.4, AppPalette::cream);
    return style;
}

const TextStyle& AppTypography::titleSmall()
{
    static const TextStyle style = makeStyle(14, 600, 1.4, AppPalette::cream);
    return style;
}

const TextStyle& AppTypography::bodyLarge()
{
    static const TextStyle style = makeStyle(16, 400, 1.5, AppPalette::mutedGold);
    return style;
}

const TextStyle& AppTypography::bodyMedium()
{
    static const TextStyle style = makeStyle(14, 400, 1.5, AppPalette::mutedGold);
    return style;
}

const TextStyle& AppTypography::bodySmall()
{
    static const TextStyle style = makeStyle(12, 400, 1.5, AppPalette::dim);
    return style;
}

const TextStyle& AppTypography::labelLarge()
{
    // The same object as titleSmall, so its size of 14 and weight of 600 can't be tuned for labels
    // alone.
    return titleSmall();
}

const TextStyle& AppTypography::labelMedium()
{
    static const TextStyle style = makeStyle(12, 600, 1.4, AppPalette::cream);
    return style;
}

const TextStyle& AppTypography::labelSmall()
{
    static const TextStyle style = makeStyle(11, 600, 1.4, AppPalette::dim);
    return style;
}

const TextStyle& AppTypography::caption()
{
    // Differs from bodySmall only in line height: 12 times 1.4 gives 16.8 pixels, against 18
    // there.
    static const TextStyle style = makeStyle(12, 400, 1.4, AppPalette::dim);
    return style;
}

const TextStyle& AppTypography::buttonLarge()
{
    return titleMedium();
}

const TextStyle& AppTypography::buttonMedium()
{
    return titleSmall();
}

const TextStyle& AppTypography::inputText()
{
    static const TextStyle style = makeStyle(16, 400, 1.5, AppPalette::cream);
    return style;
}

const TextStyle& AppTypography::inputLabel()
{
    static const TextStyle style = makeStyle(14, 500, 1.4, AppPalette::mutedGold);
    return style;
}

const TextStyle& AppTypography::inputHint()
{
    // Size, weight and height equal those of inputText, so going from hint to typed text changes
    // the colour but not the line height.
    static const TextStyle style = makeStyle(16, 400, 1.5, AppPalette::dim);
    return style;
}
