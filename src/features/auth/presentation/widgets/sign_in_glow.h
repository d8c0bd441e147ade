#pragma once

#include <QQuickPaintedItem>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

// The gold glow behind the app icon of the sign-in header: a radial glow whose
// diameter breathes between 130 and 150 as its phase runs from 0 to 1 and back, 6 s
// each way, for as long as the item exists. Sized 180 × 180 by the page.
class SignInGlow : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal phase READ phase NOTIFY phaseChanged)

public:
    static constexpr int halfCycleMs = 6000;

    explicit SignInGlow(QQuickItem* parent = nullptr);

    qreal phase() const { return m_phase; }
    // 140 + 10 × sin(2π × phase).
    static qreal diameterAt(qreal phase);

    void paint(QPainter* painter) override;

signals:
    void phaseChanged();

private:
    QVariantAnimation m_animation;
    qreal m_phase = 0;
};
