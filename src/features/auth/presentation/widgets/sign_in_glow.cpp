/*
 * Animates a phase without end and paints a radial gradient whose diameter follows a sine of it.
 * Each animation step stores the phase, signals it and asks for a repaint; painting then works
 * from the stored phase alone.
 */
#include "features/auth/presentation/widgets/sign_in_glow.h"

#include "core/theme/app_palette.h"

#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

SignInGlow::SignInGlow(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    // Forwards and back, linear, without end.
    m_animation.setStartValue(0.0);
    // The peak in the middle makes one 12 s loop run up and back: the phase is 0.5 at 3 s, 1 at 6
    // s and 0.5 again at 9 s.
    m_animation.setKeyValueAt(0.5, 1.0);
    m_animation.setEndValue(0.0);
    m_animation.setDuration(2 * halfCycleMs);
    m_animation.setLoopCount(-1);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_phase = value.toReal();
        emit phaseChanged();
        update();
    });
    m_animation.start();
}

qreal SignInGlow::diameterAt(qreal phase)
{
    // Phases 0, 0.25, 0.5 and 0.75 give 140, 150, 140 and 130, so a single forward run already
    // reaches both extremes.
    return 140 + 10 * qSin(2 * M_PI * phase);
}

void SignInGlow::paint(QPainter* painter)
{
    const qreal radius = diameterAt(m_phase) / 2;
    const QPointF center(width() / 2, height() / 2);
    QRadialGradient glow(center, radius);
    glow.setColorAt(0, AppPalette::withOpacity(AppPalette::gold, 0.55));
    // The same gold at zero opacity lets the rim fade out instead of ending in a visible edge.
    glow.setColorAt(1, AppPalette::withOpacity(AppPalette::gold, 0));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(glow);
    painter->drawEllipse(center, radius, radius);
}
