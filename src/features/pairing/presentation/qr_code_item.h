#pragma once

#include "features/pairing/presentation/qr_code_matrix.h"

#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Draws a text as a QR code: square dark modules on white, inside a white quiet zone
// of 10 logical pixels, scaled to the item's smaller side.
class QrCodeItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString payload READ payload WRITE setPayload NOTIFY payloadChanged)

public:
    static constexpr qreal quietZone = 10;

    explicit QrCodeItem(QQuickItem* parent = nullptr);

    QString payload() const { return m_payload; }
    void setPayload(const QString& payload);
    const QrCodeMatrix& matrix() const { return m_matrix; }

    void paint(QPainter* painter) override;

signals:
    void payloadChanged();

private:
    QString m_payload;
    QrCodeMatrix m_matrix;
};
