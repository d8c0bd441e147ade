/*
 * Encodes the payload when it changes and keeps the modules, so a repaint only draws rectangles
 * from them.
 */
#include "features/pairing/presentation/qr_code_item.h"

#include <QPainter>

QrCodeItem::QrCodeItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    // Smoothing would blur module edges that fall between pixels.
    setAntialiasing(false);
}

void QrCodeItem::setPayload(const QString& payload)
{
    if (payload == m_payload) {
        return;
    }
    // The matrix is replaced before the signal, so a handler that reads it finds the one for the
    // new payload.
    m_payload = payload;
    m_matrix = QrCodeMatrix::encode(payload.toUtf8());
    emit payloadChanged();
    update();
}

void QrCodeItem::paint(QPainter* painter)
{
    const qreal side = qMin(width(), height());
    const QRectF square((width() - side) / 2, (height() - side) / 2, side, side);
    painter->fillRect(square, Qt::white);
    // A side of 20 or less leaves no room inside the quiet zone: the module size would be zero or
    // negative.
    if (m_matrix.isEmpty() || side <= 2 * quietZone) {
        return;
    }
    // A side of 310 with 29 modules gives (310 - 20) / 29 = 10.
    const qreal module = (side - 2 * quietZone) / m_matrix.size();
    const QPointF origin = square.topLeft() + QPointF(quietZone, quietZone);
    for (int row = 0; row < m_matrix.size(); ++row) {
        for (int column = 0; column < m_matrix.size(); ++column) {
            if (m_matrix.isDark(row, column)) {
                painter->fillRect(
                    QRectF(origin.x() + column * module, origin.y() + row * module, module, module), Qt::black);
            }
        }
    }
}
