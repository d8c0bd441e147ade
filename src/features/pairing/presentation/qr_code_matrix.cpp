#include "features/pairing/presentation/qr_code_matrix.h"

#include <memory>
#include <qrencode.h>

QrCodeMatrix QrCodeMatrix::encode(const QByteArray& text)
{
    QrCodeMatrix matrix;
    if (text.isEmpty()) {
        return matrix;
    }
    // Version 0 lets the encoder pick the smallest version that holds the text.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(text.size()), reinterpret_cast<const unsigned char*>(text.constData()), 0, QR_ECLEVEL_Q),
        &QRcode_free);
    if (!code) {
        return matrix;
    }
    matrix.m_size = code->width;
    matrix.m_dark.resize(qsizetype(code->width) * code->width);
    for (qsizetype i = 0; i < matrix.m_dark.size(); ++i) {
        // The lowest bit of each module byte is its colour.
        matrix.m_dark[i] = (code->data[i] & 1) != 0;
    }
    return matrix;
}
