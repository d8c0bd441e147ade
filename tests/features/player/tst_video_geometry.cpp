// The picture's fit and position: the stored words and the rectangle the picture takes.

#include "features/player/domain/video_geometry.h"

#include <QTest>

using Fit = VideoGeometry::Fit;
using Alignment = VideoGeometry::Alignment;

class VideoGeometryTest : public QObject {
    Q_OBJECT

private slots:
    // The expected values serve twice: for reading a word, and for the way from value to word and
    // back.
    void storedWordsReadBackAndUnknownOnesGiveTheDefaults_data()
    {
        QTest::addColumn<QString>("fitWord");
        QTest::addColumn<Fit>("fit");
        QTest::addColumn<QString>("alignmentWord");
        QTest::addColumn<Alignment>("alignment");
        QTest::newRow("nothing stored") << "" << Fit::Contain << "" << Alignment::Center;
        QTest::newRow("cover, left") << "cover" << Fit::Cover << "left" << Alignment::Left;
        QTest::newRow("fill, top") << "fill" << Fit::Fill << "top" << Alignment::Top;
        QTest::newRow("fitWidth, bottom") << "fitWidth" << Fit::FitWidth << "bottom" << Alignment::Bottom;
        QTest::newRow("fitHeight, right") << "fitHeight" << Fit::FitHeight << "right" << Alignment::Right;
        QTest::newRow("scaleDown, center") << "scaleDown" << Fit::ScaleDown << "center" << Alignment::Center;
        QTest::newRow("unknown words") << "stretch" << Fit::Contain << "middle" << Alignment::Center;
        // "none" is not among the known fits, and "Top" fails because words are matched with their
        // case. Both give the default.
        QTest::newRow("none") << "none" << Fit::Contain << "Top" << Alignment::Center;
    }

    void storedWordsReadBackAndUnknownOnesGiveTheDefaults()
    {
        QFETCH(QString, fitWord);
        QFETCH(Fit, fit);
        QFETCH(QString, alignmentWord);
        QFETCH(Alignment, alignment);
        QCOMPARE(VideoGeometry::fitFromStorageKey(fitWord), fit);
        QCOMPARE(VideoGeometry::alignmentFromStorageKey(alignmentWord), alignment);
        // The way back starts from the expected value and not from the row's word, since an
        // unknown word such as "stretch" is not what Contain is stored as.
        QCOMPARE(VideoGeometry::fitFromStorageKey(VideoGeometry::storageKeyForFit(fit)), fit);
        QCOMPARE(VideoGeometry::alignmentFromStorageKey(VideoGeometry::storageKeyForAlignment(alignment)), alignment);
    }

    void pictureRectangle_data()
    {
        QTest::addColumn<QSizeF>("video");
        QTest::addColumn<Fit>("fit");
        QTest::addColumn<Alignment>("alignment");
        QTest::addColumn<QRectF>("rect");
        // The frame is 1000 x 500 at (10, 20); most pictures are 16:9 wider ones or 4:3 narrower ones.
        const QSizeF wide(1920, 1080);
        const QSizeF narrow(640, 480);
        // The frame is 2:1, wider than 16:9, so the height sets the scale: 500 / 1080 * 1920 is
        // 888.89. Half of the remaining 111.11, added to the frame's 10, gives x = 65.56.
        QTest::newRow("contain wide: bars above and below")
            << wide << Fit::Contain << Alignment::Center << QRectF(65.5555555556, 20, 888.888888889, 500);
        QTest::newRow("contain narrow, left")
            << narrow << Fit::Contain << Alignment::Left << QRectF(10, 20, 666.666666667, 500);
        // The right edge meets the frame's: 10 + 1000 - 666.67 is 343.33.
        QTest::newRow("contain narrow, right")
            << narrow << Fit::Contain << Alignment::Right << QRectF(343.333333333, 20, 666.666666667, 500);
        // The larger of the two scales wins, 1000 / 640 = 1.5625, which makes the height 750.
        // Centred, y is 20 + (500 - 750) / 2 = -105: the rectangle may reach outside the frame,
        // and the overhang is the cropped part.
        QTest::newRow("cover narrow: cropped top and bottom")
            << narrow << Fit::Cover << Alignment::Center << QRectF(10, -105, 1000, 750);
        QTest::newRow("cover narrow, top") << narrow << Fit::Cover << Alignment::Top << QRectF(10, 20, 1000, 750);
        QTest::newRow("cover narrow, bottom")
            << narrow << Fit::Cover << Alignment::Bottom << QRectF(10, -230, 1000, 750);
        QTest::newRow("fill ignores the aspect") << narrow << Fit::Fill << Alignment::Left << QRectF(10, 20, 1000, 500);
        // The width alone decides, so 562.5 is higher than the frame, and y is 20 - 31.25 =
        // -11.25.
        QTest::newRow("fit width") << wide << Fit::FitWidth << Alignment::Center << QRectF(10, -11.25, 1000, 562.5);
        QTest::newRow("fit height") << wide << Fit::FitHeight << Alignment::Center
                                    << QRectF(65.5555555556, 20, 888.888888889, 500);
        // The picture fits as it is, so it is not enlarged. It is centred across, 10 + 680 / 2 =
        // 350, and put at the bottom, 20 + 500 - 240 = 280.
        QTest::newRow("scale down keeps a small picture's size")
            << QSizeF(320, 240) << Fit::ScaleDown << Alignment::Bottom << QRectF(350, 280, 320, 240);
        QTest::newRow("scale down shrinks a large one like contain")
            << wide << Fit::ScaleDown << Alignment::Center << QRectF(65.5555555556, 20, 888.888888889, 500);
        // A default QSizeF has negative sides, so there is no aspect to work with, and fit and
        // alignment play no part.
        QTest::newRow("unknown picture size fills the frame")
            << QSizeF() << Fit::Cover << Alignment::Top << QRectF(10, 20, 1000, 500);
    }

    void pictureRectangle()
    {
        QFETCH(QSizeF, video);
        QFETCH(Fit, fit);
        QFETCH(Alignment, alignment);
        QFETCH(QRectF, rect);
        // The frame does not start at 0,0, so a result that forgot to add its origin would fail.
        const QRectF frame(10, 20, 1000, 500);
        const QRectF actual = VideoGeometry::pictureRect(frame, video, fit, alignment);
        // The expected values are rounded decimals, so each side is compared within a millionth
        // instead of exactly.
        QVERIFY2(qAbs(actual.x() - rect.x()) < 1e-6 && qAbs(actual.y() - rect.y()) < 1e-6
                && qAbs(actual.width() - rect.width()) < 1e-6 && qAbs(actual.height() - rect.height()) < 1e-6,
            qPrintable(QStringLiteral("got %1,%2 %3x%4")
                           .arg(actual.x())
                           .arg(actual.y())
                           .arg(actual.width())
                           .arg(actual.height())));
    }
};

// Only rectangles are calculated and nothing is drawn, so no GUI application is needed.
QTEST_GUILESS_MAIN(VideoGeometryTest)
#include "tst_video_geometry.moc"
