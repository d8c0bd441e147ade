/*
 * Builds the theme for a QML engine and works out the three values that differ between the TV
 * layout and the ordinary one.
 */
#include "core/theme/app_theme.h"

#include "core/tv/tv_mode.h"

namespace {

// Where no TV focus theme applies, the toolkit's usual faint light focus tint.
constexpr QRgb kDefaultFocusColor = 0x1FFFFFFF;

} // namespace

AppTheme::AppTheme(TvMode& tvMode, QObject* parent)
    : QObject(parent)
    , m_tvMode(&tvMode)
{
    connect(&tvMode, &TvMode::changed, this, &AppTheme::tvLookChanged);
}

AppTheme* AppTheme::create(QQmlEngine* qml, QJSEngine*)
{
    return new AppTheme(*TvMode::forEngine(*qml));
}

QColor AppTheme::focusColor() const
{
    // Gold at 0.35 gets alpha 255 * 0.35 = 89.25, rounded to 89; the default tint is white with
    // alpha 31, about 12 %.
    return tvLayout() ? AppPalette::withOpacity(AppPalette::gold, 0.35) : AppPalette::color(kDefaultFocusColor);
}

QColor AppTheme::outlinedButtonBorderColor() const
{
    return AppPalette::color(tvLayout() ? AppPalette::gold : AppPalette::outline);
}

double AppTheme::outlinedButtonBorderWidth() const
{
    return tvLayout() ? 2 : 1;
}
