#include "features/auth/presentation/widgets/starfield_background.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>

namespace {

void paintGlow(
    QPainter* painter, const QSizeF& size, QPointF relativeCenter, qreal radiusShare, QColor color, qreal opacity)
{
    const QPointF center(relativeCenter.x() * size.width(), relativeCenter.y() * size.height());
    const qreal radius = radiusShare * std::min(size.width(), size.height());
    if (radius <= 0) {
        return;
    }
    QRadialGradient glow(center, radius);
    QColor inner = color;
    inner.setAlphaF(float(opacity));
    QColor outer = color;
    outer.setAlphaF(0);
    glow.setColorAt(0, inner);
    glow.setColorAt(1, outer);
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
    base.setColorAt(0, QColor(0x03, 0x08, 0x16));
    base.setColorAt(0.5, QColor(0x05, 0x0D, 0x22));
    base.setColorAt(1, QColor(0x0A, 0x1A, 0x3C));
    painter->fillRect(QRectF(QPointF(0, 0), area), base);

    paintGlow(painter, area, {0.85, 0.15}, 0.8, QColor(0xFF, 0xC8, 0x32), 0.22);
    paintGlow(painter, area, {0.10, 0.90}, 0.7, QColor(0xFF, 0x91, 0x30), 0.18);

    painter->setPen(Qt::NoPen);
    const QColor cream(0xFD, 0xF6, 0xE7);
    const QColor gold(0xFF, 0xC8, 0x32);
    for (const auto& star : std::as_const(m_stars)) {
        QColor color = star.gold ? gold : cream;
        color.setAlphaF(float(star.opacity));
        painter->setBrush(color);
        painter->drawEllipse(star.center, star.radius, star.radius);
    }
}
