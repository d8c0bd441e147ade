/*
 * Checks how the sizes of a layout are found: a tier is chosen from the window width, the TV
 * layout scales the large tier to the screen, and column counts and card widths are worked out
 * from the chosen set. Most tests come in pairs, where a _data function fills rows and the
 * function of the same name runs once for each row, fetching columns by name, so the names must
 * agree in both. No state is shared between tests. The expected numbers follow from the paddings,
 * gaps and card sizes of the tiers, so changing a tier means working out the affected rows again.
 */
#include "core/layout/tavrin_layout_metrics.h"

#include <QTest>

using Tier = TavrinLayoutMetrics::Tier;

class TavrinLayoutMetricsTest : public QObject {
    Q_OBJECT

private slots:
    // The rows stand on both sides of each limit. The limits belong to the larger tier: 600 is
    // already Medium and 1280 already Large.
    void tierFollowsTheWindowWidthOutsideTv_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<Tier>("tier");
        QTest::newRow("phone") << 360.0 << Tier::Compact;
        QTest::newRow("599") << 599.0 << Tier::Compact;
        QTest::newRow("600") << 600.0 << Tier::Medium;
        QTest::newRow("1279") << 1279.0 << Tier::Medium;
        QTest::newRow("1280") << 1280.0 << Tier::Large;
        QTest::newRow("4k") << 3840.0 << Tier::Large;
    }
    void tierFollowsTheWindowWidthOutsideTv()
    {
        QFETCH(double, width);
        QFETCH(Tier, tier);
        const TavrinLayoutMetrics metrics = TavrinLayoutMetrics::of(width, 800, false);
        QCOMPARE(metrics.tier, tier);
        QVERIFY(!metrics.tv);
        // Outside the TV layout a tier is used as it is, unscaled.
        const TavrinLayoutMetrics& expected = tier == Tier::Large
            ? TavrinLayoutMetrics::large()
            : (tier == Tier::Medium ? TavrinLayoutMetrics::medium() : TavrinLayoutMetrics::compact());
        // Compares the whole set, so a single size altered on the way fails even when the tier is
        // right.
        QVERIFY(metrics == expected);
    }

    // The screen gives a viewport scale between 0.52 and 1, which is multiplied by 0.875 to get
    // the factor for the sizes. For 1280x720 that is 2/3 x 0.875 = 0.583, and 260 x 0.583 = 151.7
    // becomes a poster width of 152.
    void tvScalesTheLargeTierToTheScreen_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("viewportScale");
        QTest::addColumn<double>("posterWidth");
        QTest::addColumn<double>("catalogCardMinWidth");
        QTest::addColumn<double>("catalogCardMaxWidth");
        QTest::addColumn<double>("sidebarWidth");
        QTest::addColumn<double>("pagePadding");
        // 260 x 0.875 = 227.5 rounds away from zero; the sidebar stays above its floor.
        QTest::newRow("1920x1080") << 1920.0 << 1080.0 << 1.0 << 228.0 << 228.0 << 263.0 << 280.0 << 70.0;
        // Factor 2/3 x 0.875: the sidebar computes to 187 and is raised to 248.
        QTest::newRow("1280x720") << 1280.0 << 720.0 << 2.0 / 3 << 152.0 << 152.0 << 175.0 << 248.0 << 47.0;
        // Held at 0.52: factor 0.455.
        QTest::newRow("800x400") << 800.0 << 400.0 << 0.52 << 118.0 << 118.0 << 137.0 << 248.0 << 36.0;
        // A narrow window still scales the large tier, never a smaller one.
        QTest::newRow("500x900") << 500.0 << 900.0 << 0.52 << 118.0 << 118.0 << 137.0 << 248.0 << 36.0;
        // The scale is capped at 1, so a 4K screen gets the same sizes as 1920x1080.
        QTest::newRow("3840x2160") << 3840.0 << 2160.0 << 1.0 << 228.0 << 228.0 << 263.0 << 280.0 << 70.0;
    }
    void tvScalesTheLargeTierToTheScreen()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, viewportScale);
        // QCOMPARE allows a tiny relative difference between doubles, so a computed 2/3 need not
        // match to the last bit.
        QCOMPARE(TavrinLayoutMetrics::tvViewportScale(width, height), viewportScale);

        const TavrinLayoutMetrics tv = TavrinLayoutMetrics::of(width, height, true);
        // The tier stays Large even for the row that is 500 wide, which would be Compact outside
        // the TV layout.
        QCOMPARE(tv.tier, Tier::Large);
        QVERIFY(tv.tv);
        QTEST(tv.posterWidth, "posterWidth");
        QTEST(tv.catalogCardMinWidth, "catalogCardMinWidth");
        QTEST(tv.catalogCardMaxWidth, "catalogCardMaxWidth");
        QTEST(tv.sidebarWidth, "sidebarWidth");
        QTEST(tv.pagePadding, "pagePadding");
    }

    void scalingRoundsEverySizeAndKeepsMaximumsAboveMinimums()
    {
        // At a small factor the rounded maximum could fall below the rounded minimum.
        TavrinLayoutMetrics crafted = TavrinLayoutMetrics::large();
        // Both minimums are raised on a copy of the large set so that halving brings them level
        // with or above their maximums. 301 becomes 151 and 390 becomes 195, and the maximums are
        // expected to equal them, keeping each range valid.
        crafted.catalogCardMinWidth = 301;
        crafted.channelTileMinWidth = 390;
        const TavrinLayoutMetrics scaled = crafted.scaled(0.5);
        QCOMPARE(scaled.catalogCardMinWidth, 151.0); // 150.5 rounds up
        QCOMPARE(scaled.catalogCardMaxWidth, 151.0);
        QCOMPARE(scaled.channelTileMaxWidth, 195.0);
        QCOMPARE(scaled.heroHeight, 340.0);
        QCOMPARE(scaled.overlayPaddingTop, 5.0);
        QCOMPARE(scaled.channelRadius, 7.0);
        // Close enough to 1 leaves the set as it was.
        QVERIFY(crafted.scaled(0.9995) == crafted);
    }

    void heroPosterHeightDerivesFromThePosterWidth()
    {
        // The height is 1.875 times the poster width and is not rounded: 260 x 1.875 = 487.5 for
        // the large tier and 118 x 1.875 = 221.25 for the compact one.
        QCOMPARE(TavrinLayoutMetrics::large().heroPosterH(), 487.5);
        QCOMPARE(TavrinLayoutMetrics::compact().heroPosterH(), 221.25);
    }

    // The smaller bound is taken as the lower one wherever it stands: 12 between 10 and 1 gives
    // 10. std::clamp would not do here, as its behaviour is undefined when the bounds are
    // reversed.
    void clampBetweenAcceptsBoundsInEitherOrder_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("expected");
        QTest::newRow("inside, reversed bounds") << 5.0 << 10.0 << 1.0 << 5.0;
        QTest::newRow("above, reversed bounds") << 12.0 << 10.0 << 1.0 << 10.0;
        QTest::newRow("below") << -3.0 << 1.0 << 10.0 << 1.0;
    }
    void clampBetweenAcceptsBoundsInEitherOrder()
    {
        QFETCH(double, value);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, expected);
        QCOMPARE(TavrinLayoutMetrics::clampBetween(value, a, b), expected);
        // The same rows serve the integer form because they hold whole numbers; int() would cut
        // off a fraction.
        QCOMPARE(TavrinLayoutMetrics::clampBetweenInt(int(value), int(a), int(b)), int(expected));
    }

    void catalogPosterColumnCount_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("cardWidth"); // 0: the default card width
        QTest::addColumn<int>("columns");
        // Medium tier outside TV: padding 28, gap 24, smallest card 180.
        QTest::newRow("no width") << false << 0.0 << 0.0 << 2;
        // The two paddings of 28 use up all 56, leaving no room for a card, and the count still
        // does not drop below two.
        QTest::newRow("only padding") << false << 56.0 << 0.0 << 2;
        // 250 - 56 = 194 and (194 + 24) / 204 = 1.07, so one card fits but the lower limit of two
        // applies.
        QTest::newRow("one card fits") << false << 250.0 << 0.0 << 2;
        // 1000 - 56 = 944; (944 + 24) / (180 + 24) = 4.7
        QTest::newRow("wide") << false << 1000.0 << 0.0 << 4;
        // A given card width replaces the smallest card in the sum: (944 + 24) / (100 + 24) = 7.8,
        // cut to 7.
        QTest::newRow("given card width") << false << 1000.0 << 100.0 << 7;
        QTest::newRow("very wide") << false << 1000000.0 << 0.0 << 8;
        // The TV layout has narrower limits, 3 to 6 columns instead of 2 to 8.
        QTest::newRow("tv, no width") << true << 0.0 << 0.0 << 3;
        QTest::newRow("tv, one card fits") << true << 400.0 << 0.0 << 3;
        QTest::newRow("tv, very wide") << true << 1000000.0 << 0.0 << 6;
    }
    void catalogPosterColumnCount()
    {
        QFETCH(bool, tv);
        QFETCH(double, width);
        QFETCH(double, cardWidth);
        // The window width passed here only picks the set: 1000 gives Medium, and 1920 with the TV
        // flag gives the scaled large tier. The width from the row is the space to fill and is
        // independent of it.
        const TavrinLayoutMetrics metrics = TavrinLayoutMetrics::of(tv ? 1920 : 1000, 1080, tv);
        const int columns = cardWidth > 0 ? metrics.catalogPosterColumnCount(width, cardWidth)
                                          : metrics.catalogPosterColumnCount(width);
        QTEST(columns, "columns");
    }

    void channelGridColumns_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("columns");
        // Large tier: padding 48, gap 40, smallest tile 340.
        QTest::newRow("no width") << 0.0 << 1;
        // 300 - 96 = 204 and (204 + 40) / 380 = 0.6, which would be no column at all; the lower
        // limit of one applies.
        QTest::newRow("below one tile") << 300.0 << 1;
        // 1500 - 96 = 1404; (1404 + 40) / 380 = 3.8
        QTest::newRow("three tiles") << 1500.0 << 3;
        // The count stops at six however wide the space is.
        QTest::newRow("very wide") << 100000.0 << 6;
    }
    void channelGridColumns()
    {
        QFETCH(double, width);
        QTEST(TavrinLayoutMetrics::large().channelGridColumns(width), "columns");
    }

    void catalogGridCardWidthForPanel_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("panelWidth");
        QTest::addColumn<double>("cardWidth");
        // Medium tier: padding 28, gap 24, cards 180 ... 220.
        QTest::newRow("no panel") << 4 << 0.0 << 180.0;
        // 70 - 56 leaves 14, less than the three gaps of 24, so the width would be negative; the
        // smallest card is used.
        QTest::newRow("padding eats the panel") << 4 << 70.0 << 180.0;
        // (900 - 56 - 3 x 24) / 4 = 193
        QTest::newRow("fits") << 4 << 900.0 << 193.0;
        // (900 - 56 - 24) / 2 = 410, far over the largest card of 220.
        QTest::newRow("held at the largest") << 2 << 900.0 << 220.0;
        // (900 - 56 - 5 x 24) / 6 = 120.7, which is raised to 180, so six such cards no longer fit
        // the panel.
        QTest::newRow("held at the smallest") << 6 << 900.0 << 180.0;
        // Treating zero as one avoids a division by zero: (300 - 56) / 1 = 244, held at 220.
        QTest::newRow("no columns counts as one") << 0 << 300.0 << 220.0;
    }
    void catalogGridCardWidthForPanel()
    {
        QFETCH(int, columns);
        QFETCH(double, panelWidth);
        QTEST(TavrinLayoutMetrics::medium().catalogGridCardWidthForPanel(columns, panelWidth), "cardWidth");
    }
};

QTEST_GUILESS_MAIN(TavrinLayoutMetricsTest)
#include "tst_tavrin_layout_metrics.moc"
