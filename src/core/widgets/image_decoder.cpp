/*
 * Decodes bytes to a bitmap in up to three steps: scale, crop, round. `decode` runs `decodeNow` on
 * the thread pool; `decodeNow` asks `scaledSize` for the target and, with Cover, trims the
 * overhang in `cropToBox` before `roundCorners` cuts the result, so the curves fall on the final
 * edges.
 */
#include "core/widgets/image_decoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cmath>

namespace {

QImage cropToBox(QImage image, QSize box)
{
    if (box.width() <= 0 || box.height() <= 0 || image.size() == box) {
        return image;
    }
    // A 533x400 picture for a 400x400 box loses its sides evenly, starting from x = 66. A side
    // shorter than the box stays as it is.
    const QSize cropped(std::min(image.width(), box.width()), std::min(image.height(), box.height()));
    const QPoint origin((image.width() - cropped.width()) / 2, (image.height() - cropped.height()) / 2);
    return image.copy(QRect(origin, cropped));
}

QImage roundCorners(const QImage& image, double radius)
{
    QImage rounded(image.size(), QImage::Format_ARGB32_Premultiplied);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(image.size())), radius, radius);
    painter.setClipPath(path);
    painter.drawImage(0, 0, image);
    return rounded;
}

} // namespace

QSize ImageDecoder::scaledSize(QSize original, QSize box, Fit fit)
{
    if (original.isEmpty()) {
        return original;
    }
    const double byWidth = box.width() > 0 ? double(box.width()) / original.width() : -1;
    const double byHeight = box.height() > 0 ? double(box.height()) / original.height() : -1;
    double scale = 1;
    if (byWidth > 0 && byHeight > 0) {
        // 4000x3000 in a 400x400 box gives 0.1 and 0.133: Cover takes the larger and decodes
        // 533x400, Contain the smaller and decodes 400x300.
        scale = fit == Fit::Cover ? std::max(byWidth, byHeight) : std::min(byWidth, byHeight);
    } else if (byWidth > 0 || byHeight > 0) {
        // The free side holds -1, so the larger value is the known side's scale.
        scale = std::max(byWidth, byHeight);
    }
    scale = std::min(scale, 1.0);
    return QSize(std::max(1, int(std::lround(original.width() * scale))),
        std::max(1, int(std::lround(original.height() * scale))));
}

QImage ImageDecoder::decodeNow(const QByteArray& bytes, QSize box, Fit fit, double cornerRadius)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // When the size can be read before decoding, the reader is told to deliver the scaled size;
    // otherwise the whole picture is decoded and scaled afterwards.
    const QSize original = reader.size();
    if (original.isValid()) {
        reader.setScaledSize(scaledSize(original, box, fit));
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return image;
    }
    if (!original.isValid()) {
        const QSize target = scaledSize(image.size(), box, fit);
        if (target != image.size()) {
            image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }
    if (fit == Fit::Cover) {
        image = cropToBox(std::move(image), box);
        if (cornerRadius > 0) {
            image = roundCorners(image, cornerRadius);
        }
    }
    return image;
}

QFuture<QImage> ImageDecoder::decode(QByteArray bytes, QSize box, Fit fit, double cornerRadius)
{
    // The lambda holds its own `bytes`, so the caller's array may go away before the worker runs.
    return QtConcurrent::run(
        [bytes = std::move(bytes), box, fit, cornerRadius] { return decodeNow(bytes, box, fit, cornerRadius); });
}
