// The sign-in page's star field and header glow.

#include "features/auth/presentation/widgets/sign_in_glow.h"
#include "features/auth/presentation/widgets/starfield_background.h"
#include "features/auth/presentation/widgets/starfield_layout.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>

// Checks the star layout, the painted background and the glow's size without opening a window. The
// layout tests read the star list straight from StarfieldLayout. The painting test draws the item
// into an image, then asks the same layout where to look, so it depends on the layout being
// repeatable for a given size.
class StarfieldTest : public QObject {
    Q_OBJECT

private slots:
    void theFieldIsTheSameOnEveryPaint()
    {
        const QSizeF size(1280, 800);
        const auto first = StarfieldLayout::stars(size);
        QCOMPARE(StarfieldLayout::stars(size), first);
        // A fixed seed, not a fixed picture of one size: other sizes stretch the same field.
        const auto wider = StarfieldLayout::stars(QSizeF(2560, 800));
        for (int i = 0; i < first.size(); ++i) {
            // The width doubles from 1280 to 2560, so a star at x 100 must move to x 200. The
            // height is unchanged, so y stays, and the radius must not scale with the field.
            QCOMPARE(wider[i].center.x(), 2 * first[i].center.x());
            QCOMPARE(wider[i].center.y(), first[i].center.y());
            QCOMPARE(wider[i].radius, first[i].radius);
        }
        // Stars are spread, not stacked.
        QVERIFY(first[0].center != first[1].center);
    }

    void ninetyCreamStarsThenSevenGoldOnesInTheUpperPart()
    {
        const QSizeF size(390, 844);
        const auto stars = StarfieldLayout::stars(size);
        // A mismatch returns from the test here, which keeps begin() + 90 inside the list below.
        QCOMPARE(stars.size(), 97);
        QVERIFY(std::none_of(stars.begin(), stars.begin() + 90, [](const auto& star) { return star.gold; }));
        QVERIFY(std::all_of(stars.begin() + 90, stars.end(), [](const auto& star) { return star.gold; }));
        for (const auto& star : stars) {
            QVERIFY(star.center.x() >= 0 && star.center.x() < size.width());
            if (star.gold) {
                // For a height of 844 the gold stars must stay above 506.4. The upper bounds are
                // exclusive.
                QVERIFY(star.center.y() >= 0 && star.center.y() < 0.6 * size.height());
                QCOMPARE(star.radius, 1.6);
                QCOMPARE(star.opacity, 0.85);
            } else {
                QVERIFY(star.center.y() >= 0 && star.center.y() < size.height());
                QVERIFY(star.radius >= 0.3 && star.radius < 1.7);
                QVERIFY(star.opacity >= 0.15 && star.opacity < 0.6);
            }
        }
    }

    void thePaintedFieldShowsTheGradientAndTheStars()
    {
        const QSize size(400, 300);
        StarfieldBackground item;
        item.setSize(size);
        QImage picture(size, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, so it needs a known base before painting.
        picture.fill(Qt::black);
        QPainter painter(&picture);
        item.paint(&painter);
        painter.end();
        // The dark corner of the gradient, only faintly lit by the far glows.
        const QColor corner = picture.pixelColor(0, 0);
        // value() is the largest of the three channels, so one check caps them all. Blue above red
        // also rules out the black fill, whose channels are equal.
        QVERIFY(corner.blue() > corner.red() && corner.value() < 60);
        // The brightest cream star stands out from the sky around it.
        const auto stars = StarfieldLayout::stars(size);
        // Ranks by radius times opacity: 1.6 at 0.5 gives 0.8 and beats 1.0 at 0.59. This relies
        // on the cream stars coming first in the list.
        const auto brightest = *std::max_element(stars.begin(), stars.begin() + StarfieldLayout::creamCount,
            [](const auto& a, const auto& b) { return a.radius * a.opacity < b.radius * b.opacity; });
        const QPoint at = brightest.center.toPoint();
        // The second point is about 8.5 pixels away on the diagonal, well outside a cream star's
        // radius of under 1.7.
        QVERIFY(picture.pixelColor(at).lightness() > picture.pixelColor(at + QPoint(6, 6)).lightness() + 20);
    }

    void theGlowBreathesAroundItsMiddleSize_data()
    {
        QTest::addColumn<qreal>("phase");
        QTest::addColumn<qreal>("diameter");
        QTest::newRow("start") << 0.0 << 140.0;
        // The rows fit 140 + 10 * sin(2 * pi * phase): the peak is at a quarter, the trough at
        // three quarters.
        QTest::newRow("a quarter") << 0.25 << 150.0;
        QTest::newRow("half") << 0.5 << 140.0;
        QTest::newRow("three quarters") << 0.75 << 130.0;
    }
    void theGlowBreathesAroundItsMiddleSize()
    {
        QFETCH(qreal, phase);
        QFETCH(qreal, diameter);
        QVERIFY(qAbs(SignInGlow::diameterAt(phase) - diameter) < 1e-9);
    }
};

QTEST_MAIN(StarfieldTest)
#include "tst_starfield.moc"
