#pragma once

#include <QByteArray>
#include <QList>

// The modules of a QR code for a text: error-correction level Q, the smallest version
// that holds it, byte mode. Empty when the text cannot be encoded.
class QrCodeMatrix {
public:
    static QrCodeMatrix encode(const QByteArray& text);

    // Modules per side; 0 when empty.
    int size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    bool isDark(int row, int column) const { return m_dark.at(row * m_size + column); }

private:
    int m_size = 0;
    QList<bool> m_dark;
};
