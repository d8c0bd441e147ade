/*
 * Paints a backdrop in layers: a diagonal base gradient, two translucent glows, then the stars on
 * top. The stars are computed when the item's size changes and kept between paints, so a repaint
 * only draws the stored list. Each layer lies over the ones before it, so the order of the drawing
 * steps shapes the picture.
 */
#include "features/auth/presentation/widgets/starfield_background.h"

#include "core/theme/app_palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>

namespace {

// The centre is given in shares of width and height, the radius as a share of the shorter side: on
// 1920 × 1080, {0.85, 0.15} and 0.8 put the centre at (1632, 162) with a radius of 864.
void paintGlow(
    QPainter* painter, const QSizeF& size, QPointF relativeCenter, qreal radiusShare, QColor color, qreal opacity)
{
    const QPointF center(relativeCenter.x() * size.width(), relativeCenter.y() * size.height());
    const qreal radius = radiusShare * std::min(size.width(), size.height());
    // An item that has no width or no height yet gives a radius of 0, and there is nothing to
    // draw.
    if (radius <= 0) {
        return;
    }
    QRadialGradient glow(center, radius);
    QColor inner = color;
    inner.setAlphaF(float(opacity));
    // The outer stop keeps the hue and drops only the alpha, so the glow fades without turning
    // towards another colour.
    QColor outer = color;
    outer.setAlphaF(0);
    glow.setColorAt(0, inner);
    glow.setColorAt(1, outer);
    // Beyond the radius the gradient goes on with its last, fully transparent stop, so filling the
    // whole area leaves the rest of the base visible.
    painter->fillRect(QRectF(QPointF(0, 0), size), glow);
}

} // namespace

StarfieldBackground::StarfieldBackground(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
}

void StarfieldBackground::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A mere move keeps the stars, since their positions are relative to the item and depend on
    // its size alone.
    if (newGeometry.size() != oldGeometry.size()) {
        m_stars = StarfieldLayout::stars(newGeometry.size());
        update();
    }
}

void StarfieldBackground::paint(QPainter* painter)
{
    const QSizeF area = size();
    painter->setRenderHint(QPainter::Antialiasing);

    QLinearGradient base(QPointF(0, 0), QPointF(area.width(), area.height()));
    base.setColorAt(0, AppPalette::color(AppPalette::deepNavy));
    base.setColorAt(0.5, AppPalette::color(AppPalette::navy));
    base.setColorAt(1, AppPalette::color(AppPalette::surface));
    painter->fillRect(QRectF(QPointF(0, 0), area), base);

    paintGlow(painter, area, {0.85, 0.15}, 0.8, AppPalette::color(AppPalette::gold), 0.22);
    paintGlow(painter, area, {0.10, 0.90}, 0.7, AppPalette::color(AppPalette::orange), 0.18);

    // Without this each star would also get an outline in the painter's current pen.
    painter->setPen(Qt::NoPen);
    for (const auto& star : std::as_const(m_stars)) {
        QColor color = AppPalette::color(star.gold ? AppPalette::gold : AppPalette::cream);
        color.setAlphaF(float(star.opacity));
        painter->setBrush(color);
        painter->drawEllipse(star.center, star.radius, star.radius);
    }
}
