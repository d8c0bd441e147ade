// The remote-controlled control: the select keys and taps activate it, it takes
// the focus when asked to, and its focused flag follows both the focus and whether
// the focus highlight shows (keyboard use) or not (pointer use).

#include "support/qml_window_fixture.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using tavrin::test::QmlWindowFixture;

namespace {

// Neither control sets a size of its own, so the tests count on the 120 x 60 Rectangle inside: the
// first covers x 10 to 130 and y 10 to 70, the second x 200 to 320 in the same band. Moving or
// resizing either one means choosing the tap points below again. Only the first counts its
// activations and records its focus changes.
const QByteArray kTwoControls = R"(
import QtQuick
import Tavrin
Window {
    width: 400; height: 200
    property int activations: 0
    property var reports: []
    TvFocusControl {
        objectName: "first"
        x: 10; y: 10
        autofocus: true
        onActivated: activations += 1
        onFocusChange: focused => reports = reports.concat([focused])
        Rectangle { width: 120; height: 60 }
    }
    TvFocusControl {
        objectName: "second"
        x: 200; y: 10
        Rectangle { width: 120; height: 60 }
    }
}
)";

// Builds the events by hand because QTest::keyClick would put a release after each press and leave
// the auto-repeat flag unset. With times at 3 the window gets one plain press, two presses marked
// as repeats, then a single release.
void pressHeld(QQuickWindow* window, Qt::Key key, int times)
{
    for (int i = 0; i < times; ++i) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), /*autorep=*/i > 0);
        QCoreApplication::sendEvent(window, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

// Copies the QML array into a typed list, so that one QCOMPARE checks the number, the values and
// the order of the reports together.
QList<bool> reports(QQuickWindow* window)
{
    QList<bool> values;
    for (const QVariant& value : window->property("reports").toList()) {
        values.append(value.toBool());
    }
    return values;
}

} // namespace

class TvFocusControlTest : public QObject {
    Q_OBJECT

private slots:
    void activationKeysActivate_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("activations");
        QTest::newRow("select") << int(Qt::Key_Select) << int(Qt::NoModifier) << 1;
        QTest::newRow("enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << 1;
        // A keypad Enter arrives with KeypadModifier set, so that modifier must not block the
        // activation the way Shift does two rows down.
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
        QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier) << 1;
        QTest::newRow("shift+enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << 0;
        QTest::newRow("a letter") << int(Qt::Key_A) << int(Qt::NoModifier) << 0;
    }
    // A new window is loaded for each row, so the counter starts at 0 and the column holds the
    // total, not a difference.
    void activationKeysActivate()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(kTwoControls));
        QCOMPARE(fixture.focusedName(), "first"); // autofocus

        QTest::keyClick(fixture.window(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTEST(fixture.window()->property("activations").toInt(), "activations");
    }

    // One plain press and two repeats make three activations; the release adds none.
    void heldSelectKeysActivateOnEveryRepeat()
    {
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(kTwoControls));
        pressHeld(fixture.window(), Qt::Key_Return, 3);
        QCOMPARE(fixture.window()->property("activations").toInt(), 3);
    }

    void aTapAnywhereOnItActivates()
    {
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(kTwoControls));
        QTest::mouseClick(fixture.window(), Qt::LeftButton, {}, QPoint(125, 65)); // its far corner
        QCOMPARE(fixture.window()->property("activations").toInt(), 1);
        // x 150 is past the first control's edge at 130 and short of the second's at 200, so the
        // count stays at 1.
        QTest::mouseClick(fixture.window(), Qt::LeftButton, {}, QPoint(150, 40)); // between the two
        QCOMPARE(fixture.window()->property("activations").toInt(), 1);
    }

    // The second control has no onActivated and only the first raises the counter, so a count of 0
    // shows that neither Return nor the tap at (250, 40) got through to the first.
    void withoutAHandlerItStillTakesTheFocusAndSwallowsSelect()
    {
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(kTwoControls));
        QTest::keyClick(fixture.window(), Qt::Key_Right);
        QCOMPARE(fixture.focusedName(), "second");
        QTest::keyClick(fixture.window(), Qt::Key_Return);
        QTest::mouseClick(fixture.window(), Qt::LeftButton, {}, QPoint(250, 40));
        QCOMPARE(fixture.focusedName(), "second");
        QCOMPARE(fixture.window()->property("activations").toInt(), 0);
    }

    void focusedFollowsTheFocusAndTheHighlightMode()
    {
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(kTwoControls));
        QQuickItem* first = fixture.item("first");
        // The highlight already shows on start, before any key is pressed.
        QVERIFY(first->property("focused").toBool());

        // A pointer press hides the highlight; the control keeps the focus.
        QTest::mouseClick(fixture.window(), Qt::LeftButton, {}, QPoint(380, 180));
        // The point (380, 180) lies in the window but on neither control, so nothing takes the
        // focus away and only the highlight changes.
        QVERIFY(first->hasActiveFocus());
        QVERIFY(!first->property("focused").toBool());

        // Any key shows it again.
        QTest::keyClick(fixture.window(), Qt::Key_Shift);
        // Shift suits this step because it neither moves the focus nor activates the control.
        QVERIFY(first->property("focused").toBool());

        QTest::keyClick(fixture.window(), Qt::Key_Right);
        QVERIFY(!first->property("focused").toBool());
        QVERIFY(fixture.item("second")->property("focused").toBool());

        // Every change reported in order: focus and highlight on start, highlight off,
        // on, then focus and highlight off.
        QCOMPARE(reports(fixture.window()), (QList<bool>{true, true, false, true, false, false}));
    }
};

// The tests open a Quick window, so they need the full GUI application.
QTEST_MAIN(TvFocusControlTest)
#include "tst_tv_focus_control.moc"
