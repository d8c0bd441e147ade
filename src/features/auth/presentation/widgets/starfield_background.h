#pragma once

#include "features/auth/presentation/widgets/starfield_layout.h"

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The sign-in page's decorative background, drawn as one item: a dark diagonal
// gradient, a gold glow at the top right, an orange one at the bottom left and a
// fixed field of stars. It takes no input.
class StarfieldBackground : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit StarfieldBackground(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QList<StarfieldLayout::Star> m_stars;
};
