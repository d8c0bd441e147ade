/*
 * Paints two kinds of gradient items through QPainter. A setter that really changes a value emits
 * `changed`, and each constructor ties that signal to `update()`, which schedules the repaint, so
 * the setters don't ask for one themselves. `paint` then reads the stored values afresh and builds
 * its gradient for the item's current bounds.
 */
#include "core/widgets/gradient_box.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

GradientBox::GradientBox(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &GradientBox::changed, this, [this] { update(); });
}

void GradientBox::setColors(const QList<QColor>& colors)
{
    if (m_colors != colors) {
        m_colors = colors;
        emit changed();
    }
}

void GradientBox::setRadius(double radius)
{
    if (!qFuzzyCompare(m_radius, radius)) {
        m_radius = radius;
        emit changed();
    }
}

void GradientBox::paint(QPainter* painter)
{
    if (m_colors.isEmpty()) {
        return;
    }
    const QRectF area = boundingRect();
    QLinearGradient gradient(area.topLeft(), area.bottomRight());
    const qsizetype stops = m_colors.size();
    for (qsizetype i = 0; i < stops; ++i) {
        // Three colours land at 0, 0.5 and 1; a lone colour takes position 0, as the division
        // would be 0 / 0.
        gradient.setColorAt(stops == 1 ? 0 : double(i) / double(stops - 1), m_colors.at(i));
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawRoundedRect(area, m_radius, m_radius);
}

RadialGlow::RadialGlow(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    connect(this, &RadialGlow::changed, this, [this] { update(); });
}

void RadialGlow::setColor(const QColor& color)
{
    if (m_color != color) {
        m_color = color;
        emit changed();
    }
}

void RadialGlow::paint(QPainter* painter)
{
    const QRectF area = boundingRect();
    const double radius = std::min(area.width(), area.height()) / 2;
    QRadialGradient gradient(area.center(), radius);
    QColor rim = m_color;
    // The rim keeps the hue and loses only its alpha. Past the radius the gradient repeats it, so
    // a wide item still shows a circle.
    rim.setAlpha(0);
    gradient.setColorAt(0, m_color);
    gradient.setColorAt(1, rim);
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawEllipse(area);
}
