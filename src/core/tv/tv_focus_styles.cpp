/*
 * Builds the decorations of focused, selected and resting controls from palette colours. Each call
 * fills a fresh BoxDecoration and returns it by value, so no state is shared, and fields left
 * unset keep that type's defaults. The button and the poster both take their glow from
 * focusShadow.
 */
#include "core/tv/tv_focus_styles.h"

#include "core/theme/app_palette.h"

namespace {

// The colour's own alpha is dropped, since rgb() gives an opaque value: a half-transparent accent
// yields the same tint as a solid one.
QColor withOpacity(const QColor& color, double opacity)
{
    return AppPalette::withOpacity(color.rgb(), opacity);
}

// Copies the shadow fields alone, so the fill, border and radius already set on the target
// survive.
void addShadow(BoxDecoration& decoration, const BoxDecoration& shadow)
{
    decoration.hasShadow = shadow.hasShadow;
    decoration.shadowColor = shadow.shadowColor;
    decoration.shadowOffset = shadow.shadowOffset;
    decoration.shadowBlur = shadow.shadowBlur;
}

} // namespace

QColor TvFocusStyles::defaultAccent()
{
    return AppPalette::color(AppPalette::gold);
}

BoxDecoration TvFocusStyles::focusedButton(
    bool focused, bool selected, double cornerRadius, const QColor& accent, bool highContrast)
{
    BoxDecoration d;
    d.radius = cornerRadius;
    if (focused) {
        d.color = accent;
        d.borderColor = highContrast ? AppPalette::color(AppPalette::cream) : accent;
        d.borderWidth = highContrast ? 4 : 2;
        addShadow(d, focusShadow(accent, highContrast));
    } else {
        // The selected flag counts only without focus, and only for the border, which goes from
        // 0.45 to 0.70; the fill depends on contrast alone.
        d.color = withOpacity(accent, highContrast ? 0.16 : 0.10);
        d.borderColor = withOpacity(accent, selected ? 0.70 : 0.45);
        d.borderWidth = 1.5;
    }
    return d;
}

BoxDecoration TvFocusStyles::focusShadow(const QColor& accent, bool highContrast)
{
    BoxDecoration d;
    d.hasShadow = true;
    d.shadowColor = highContrast ? AppPalette::withOpacity(AppPalette::cream, 0.45) : withOpacity(accent, 0.35);
    d.shadowOffset = QPointF(0, 4);
    d.shadowBlur = highContrast ? 20 : 12;
    return d;
}

BoxDecoration TvFocusStyles::primaryGradient(bool focused, double cornerRadius)
{
    BoxDecoration d;
    d.radius = cornerRadius;
    d.color = AppPalette::color(AppPalette::lightGold);
    // Both gradient stops are filled in either state, and this flag tells whether they apply. The
    // shadow stays on too, going from 0.25 at blur 8 to 0.55 at blur 18 with focus.
    d.hasGradient = !focused;
    d.gradientTop = AppPalette::color(AppPalette::lightGold);
    d.gradientBottom = AppPalette::color(AppPalette::gold);
    d.hasShadow = true;
    d.shadowColor = AppPalette::withOpacity(AppPalette::gold, focused ? 0.55 : 0.25);
    d.shadowOffset = QPointF(0, 4);
    d.shadowBlur = focused ? 18 : 8;
    return d;
}

BoxDecoration TvFocusStyles::sidebarSelection(bool selected)
{
    BoxDecoration d;
    d.radius = 12;
    if (selected) {
        d.color = AppPalette::withOpacity(AppPalette::gold, 0.18);
        d.borderColor = AppPalette::withOpacity(AppPalette::gold, 0.40);
        d.borderWidth = 1;
    }
    return d;
}

BoxDecoration TvFocusStyles::posterFocus(bool focused, double cornerRadius)
{
    BoxDecoration d;
    d.radius = cornerRadius;
    if (focused) {
        d.borderColor = AppPalette::withOpacity(AppPalette::gold, 0.95);
        d.borderWidth = 3;
        // Called with its defaults, so the glow is the gold accent at 0.35 with blur 12, whatever
        // the contrast setting.
        addShadow(d, focusShadow());
    }
    return d;
}
