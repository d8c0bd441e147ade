#include "core/theme/app_theme.h"

#include "core/tv/tv_mode.h"

namespace {

// Where no TV focus theme applies, the toolkit's usual faint light focus tint.
constexpr QRgb kDefaultFocusColor = 0x1FFFFFFF;

} // namespace

AppTheme::AppTheme(QObject* parent)
    : AppTheme(TvMode::instance(), parent)
{ }

AppTheme::AppTheme(TvMode& tvMode, QObject* parent)
    : QObject(parent)
    , m_tvMode(tvMode)
{
    connect(&m_tvMode, &TvMode::changed, this, &AppTheme::tvLookChanged);
}

QColor AppTheme::focusColor() const
{
    return m_tvMode.isTv() ? AppPalette::withOpacity(AppPalette::gold, 0.35) : AppPalette::color(kDefaultFocusColor);
}

QColor AppTheme::outlinedButtonBorderColor() const
{
    return AppPalette::color(m_tvMode.isTv() ? AppPalette::gold : AppPalette::outline);
}

double AppTheme::outlinedButtonBorderWidth() const
{
    return m_tvMode.isTv() ? 2 : 1;
}
