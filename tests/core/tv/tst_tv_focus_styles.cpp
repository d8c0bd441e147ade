// The TV decorations: fills, borders and shadows for focused and selected controls.

#include "core/tv/tv_focus_styles.h"

#include <QTest>

namespace {

// The expected alphas are percentages of 255 rounded to the nearest whole number: 35 % is 89.25,
// so 89. QColor keeps 16 bits a channel and compares them exactly, so an alpha set as the fraction
// 0.35 would not equal one set as 89.
QColor gold(int alpha = 255)
{
    return QColor(0xFF, 0xC8, 0x32, alpha);
}
const QColor kCream(0xFD, 0xF6, 0xE7);

} // namespace

class TvFocusStylesTest : public QObject {
    Q_OBJECT

private slots:
    void focusedButton()
    {
        // The arguments are focused, selected and corner radius, in that order.
        const BoxDecoration focused = TvFocusStyles::focusedButton(true, false, 10);
        QCOMPARE(focused.color, gold());
        QCOMPARE(focused.borderColor, gold());
        QCOMPARE(focused.borderWidth, 2.0);
        QCOMPARE(focused.radius, 10.0);
        QVERIFY(focused.hasShadow);
        QCOMPARE(focused.shadowColor, gold(89)); // 35 %
        QCOMPARE(focused.shadowOffset, QPointF(0, 4));
        QCOMPARE(focused.shadowBlur, 12.0);
        // Selection only shows while not focused.
        QVERIFY(TvFocusStyles::focusedButton(true, true, 10) == focused);

        const BoxDecoration selected = TvFocusStyles::focusedButton(false, true, 10);
        // 10 % of 255 is 25.5 and 70 % is 178.5; both round up, so cutting off the fraction would
        // give 25 and 178 and fail here.
        QCOMPARE(selected.color, gold(26)); // 10 %
        QCOMPARE(selected.borderColor, gold(179)); // 70 %
        QCOMPARE(selected.borderWidth, 1.5);
        QVERIFY(!selected.hasShadow);
        QCOMPARE(TvFocusStyles::focusedButton(false, false, 10).borderColor, gold(115)); // 45 %

        // The accent has to be passed to reach the high contrast flag after it. Border and shadow
        // then turn cream in spite of the gold accent.
        const BoxDecoration highContrast = TvFocusStyles::focusedButton(true, false, 10, gold(), true);
        QCOMPARE(highContrast.borderColor, kCream);
        QCOMPARE(highContrast.borderWidth, 4.0);
        QCOMPARE(highContrast.shadowColor, QColor(0xFD, 0xF6, 0xE7, 115)); // cream at 45 %
        QCOMPARE(highContrast.shadowBlur, 20.0);
        // High contrast also changes a button that is neither focused nor selected, and its fill
        // still follows the accent.
        QCOMPARE(TvFocusStyles::focusedButton(false, false, 10, gold(), true).color, gold(41)); // 16 %
    }

    // A shadow is expected in both states, unlike the button's; focus makes it stronger and wider.
    void primaryGradientFlattensWhenFocused()
    {
        const BoxDecoration rest = TvFocusStyles::primaryGradient(false);
        QVERIFY(rest.hasGradient);
        QCOMPARE(rest.gradientTop, QColor(0xFF, 0xDF, 0x7A));
        QCOMPARE(rest.gradientBottom, gold());
        QCOMPARE(rest.radius, 14.0);
        QCOMPARE(rest.shadowColor, gold(64)); // 25 %
        QCOMPARE(rest.shadowBlur, 8.0);

        const BoxDecoration focused = TvFocusStyles::primaryGradient(true, 10);
        QVERIFY(!focused.hasGradient);
        // The flat fill is the gradient's top colour, so the focused button takes on its lighter
        // end.
        QCOMPARE(focused.color, QColor(0xFF, 0xDF, 0x7A));
        QCOMPARE(focused.shadowColor, gold(140)); // 55 %
        QCOMPARE(focused.shadowBlur, 18.0);
    }

    void sidebarAndPosterDecorations()
    {
        const BoxDecoration selected = TvFocusStyles::sidebarSelection(true);
        QCOMPARE(selected.color, gold(46)); // 18 %
        QCOMPARE(selected.borderColor, gold(102)); // 40 %
        QCOMPARE(selected.borderWidth, 1.0);
        QCOMPARE(selected.radius, 12.0);
        // Only the alpha is checked, since the other channels of a fully transparent colour do not
        // show.
        QCOMPARE(TvFocusStyles::sidebarSelection(false).color.alpha(), 0);

        const BoxDecoration poster = TvFocusStyles::posterFocus(true, 16);
        QCOMPARE(poster.borderColor, gold(242)); // 95 %
        QCOMPARE(poster.borderWidth, 3.0);
        QVERIFY(poster.hasShadow);
        const BoxDecoration resting = TvFocusStyles::posterFocus(false, 16);
        QCOMPARE(resting.borderWidth, 0.0);
        QVERIFY(!resting.hasShadow);
        // The radius stays without focus, so the corners keep their shape when the border goes.
        QCOMPARE(resting.radius, 16.0);
    }
};

// Only plain values are compared and no window opens, so no GUI application is needed.
QTEST_GUILESS_MAIN(TvFocusStylesTest)
#include "tst_tv_focus_styles.moc"
