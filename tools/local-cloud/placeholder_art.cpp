/*
 * Draws a placeholder picture for a kind and id and keeps its PNG bytes in m_made, so a repeated
 * request skips the drawing.
 */
#include "placeholder_art.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QSize>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QSize sizeOf(const QString& kind)
{
    if (kind == "poster"_L1) {
        return {300, 450};
    }
    if (kind == "backdrop"_L1 || kind == "still"_L1) {
        return {640, 360};
    }
    if (kind == "logo"_L1) {
        return {256, 256};
    }
    // A default QSize counts as empty, which is how png() recognises an unknown kind.
    return {};
}

} // namespace

QByteArray PlaceholderArt::png(const QString& kind, const QString& id)
{
    const QSize size = sizeOf(kind);
    if (size.isEmpty()) {
        return {};
    }
    const QString key = kind + u'/' + id;
    if (const auto made = m_made.constFind(key); made != m_made.constEnd()) {
        return *made;
    }
    // The kind is left out of the hash, so a title's poster and backdrop share their colours. The
    // modulo here and below keeps hues within 0 to 359: hue 300 fades to 0, with the disc at 120.
    const int hue = int(qHash(id) % 360);
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor::fromHsv(hue, 160, 200));
    gradient.setColorAt(1, QColor::fromHsv((hue + 60) % 360, 200, 70));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromHsv((hue + 180) % 360, 120, 240, 150));
    const int side = std::min(size.width(), size.height());
    painter.drawEllipse(QPoint(size.width() / 2, size.height() / 2), side / 4, side / 4);
    painter.setBrush(QColor(255, 255, 255, 60));
    painter.drawRect(0, size.height() * 3 / 4, size.width(), size.height() / 12);
    // Painting has to be finished before the image is saved.
    painter.end();

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    m_made.insert(key, bytes);
    return bytes;
}
