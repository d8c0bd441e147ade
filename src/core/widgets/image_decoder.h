#pragma once

#include <QByteArray>
#include <QFuture>
#include <QImage>
#include <QSize>

// Turns downloaded image bytes into the bitmap an image element draws, on a worker
// thread so the window never waits for a decode. The picture is decoded no larger than
// its decode box needs (never enlarged); a side of -1 in the box is free.
class ImageDecoder {
public:
    enum class Fit {
        // Fill the box, cropping what sticks out (the result is the box's shape).
        Cover,
        // Fit inside the box whole.
        Contain,
    };

    ImageDecoder() = delete;

    // A null image when the bytes are no picture. With `Cover`, a full box and a
    // `cornerRadius` (device pixels) above 0 the corners are cut round.
    static QFuture<QImage> decode(QByteArray bytes, QSize box, Fit fit, double cornerRadius = 0);
    // The same, on the calling thread.
    static QImage decodeNow(const QByteArray& bytes, QSize box, Fit fit, double cornerRadius = 0);
    // The size a picture of `original` pixels is decoded to for `box` and `fit`.
    static QSize scaledSize(QSize original, QSize box, Fit fit);
};
