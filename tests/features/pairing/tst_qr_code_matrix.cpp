#include "features/pairing/presentation/qr_code_matrix.h"

#include <QTest>

namespace {

// The 15 format bits beside the top-left finder pattern, unmasked: their top two bits
// name the error-correction level (Q is 0b11).
int errorCorrectionBits(const QrCodeMatrix& m)
{
    // Most significant first: along row 8 (skipping the timing column), then up column 8.
    static const int cells[15][2]{{8, 0}, {8, 1}, {8, 2}, {8, 3}, {8, 4}, {8, 5}, {8, 7}, {8, 8}, {7, 8}, {5, 8},
        {4, 8}, {3, 8}, {2, 8}, {1, 8}, {0, 8}};
    int bits = 0;
    for (const auto& cell : cells) {
        bits = (bits << 1) | (m.isDark(cell[0], cell[1]) ? 1 : 0);
    }
    return ((bits ^ 0b101010000010010) >> 13) & 0b11;
}

bool hasFinderAt(const QrCodeMatrix& m, int top, int left)
{
    for (int r = 0; r < 7; ++r) {
        for (int c = 0; c < 7; ++c) {
            const bool ring = r == 0 || r == 6 || c == 0 || c == 6;
            const bool core = r >= 2 && r <= 4 && c >= 2 && c <= 4;
            if (m.isDark(top + r, left + c) != (ring || core)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

class QrCodeMatrixTest : public QObject {
    Q_OBJECT

private slots:
    void encodesAtLevelQInTheSmallestVersion_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("version");
        // Byte-mode capacity at level Q: version 2 holds 20 bytes, version 3 holds 32.
        QTest::newRow("TV approval address") << QByteArray("https://api.example/pair/123456") << 3;
        QTest::newRow("twenty bytes") << QByteArray("abcdefghijabcdefghij") << 2;
        QTest::newRow("twenty-one bytes") << QByteArray("abcdefghijabcdefghijk") << 3;
    }
    void encodesAtLevelQInTheSmallestVersion()
    {
        QFETCH(QByteArray, payload);
        QFETCH(int, version);
        const QrCodeMatrix m = QrCodeMatrix::encode(payload);
        QCOMPARE(m.size(), 17 + 4 * version);
        QVERIFY(hasFinderAt(m, 0, 0));
        QVERIFY(hasFinderAt(m, 0, m.size() - 7));
        QVERIFY(hasFinderAt(m, m.size() - 7, 0));
        QCOMPARE(errorCorrectionBits(m), 0b11);
    }

    void nothingToEncodeGivesNoModules() { QVERIFY(QrCodeMatrix::encode({}).isEmpty()); }
};

QTEST_GUILESS_MAIN(QrCodeMatrixTest)
#include "tst_qr_code_matrix.moc"
