// Arrow keys move the focus between remote-controlled controls by position: in a
// grid, across rows of different card sizes, past controls that cannot take the
// focus, and scrolling the control reached into view.

#include "core/tv/spatial_navigator.h"
#include "support/qml_window_fixture.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using tavrin::test::QmlWindowFixture;

namespace {

// A 3 x 3 grid of 100 x 60 controls, 20 apart, placed by hand so that hiding one
// leaves the others where they are. Cells named in `disabled` and `hidden` are so.
QByteArray gridQml(const QString& disabled = {}, const QString& hidden = {})
{
    return QStringLiteral(R"(
import QtQuick
import Tavrin
Window {
    width: 600; height: 400
    Repeater {
        model: 9
        TvFocusControl {
            required property int index
            objectName: "cell" + index
            x: (index %% 3) * 120; y: Math.floor(index / 3) * 80
            width: 100; height: 60
            enabled: ![%1].includes(index)
            visible: ![%2].includes(index)
        }
    }
}
)")
        .arg(disabled, hidden)
        .replace(QStringLiteral("%%"), QStringLiteral("%"))
        .toUtf8();
}

} // namespace

class SpatialNavigatorTest : public QObject {
    Q_OBJECT

private slots:
    void arrowsMoveWithinAGrid_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("right") << "cell4" << int(Qt::Key_Right) << "cell5";
        QTest::newRow("left") << "cell4" << int(Qt::Key_Left) << "cell3";
        QTest::newRow("down keeps the column") << "cell1" << int(Qt::Key_Down) << "cell4";
        QTest::newRow("up keeps the column") << "cell8" << int(Qt::Key_Up) << "cell5";
        // Edges: the focus stays, it never wraps into the next row.
        QTest::newRow("right at the row's end") << "cell2" << int(Qt::Key_Right) << "cell2";
        QTest::newRow("left at the row's start") << "cell3" << int(Qt::Key_Left) << "cell3";
        QTest::newRow("up from the first row") << "cell1" << int(Qt::Key_Up) << "cell1";
        QTest::newRow("down from the last row") << "cell7" << int(Qt::Key_Down) << "cell7";
    }
    void arrowsMoveWithinAGrid()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(gridQml()));
        fixture.item(from)->forceActiveFocus();

        QTest::keyClick(fixture.window(), Qt::Key(key));
        QTEST(fixture.focusedName(), "to");
    }

    void reportsWhetherTheFocusMoved()
    {
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(gridQml()));
        QQuickItem* corner = fixture.item("cell0");
        corner->forceActiveFocus();

        QVERIFY(!SpatialNavigator::moveFocus(corner, SpatialNavigator::Direction::Up));
        QVERIFY(!SpatialNavigator::moveFocus(corner, SpatialNavigator::Direction::Left));
        QCOMPARE(fixture.focusedName(), "cell0");
        QVERIFY(SpatialNavigator::moveFocus(corner, SpatialNavigator::Direction::Down));
        QCOMPARE(fixture.focusedName(), "cell3");
        QVERIFY(!SpatialNavigator::moveFocus(nullptr, SpatialNavigator::Direction::Down));
    }

    void skipsControlsThatCannotTakeTheFocus()
    {
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(gridQml("1", "5")));
        fixture.item("cell0")->forceActiveFocus();

        // Past the disabled neighbour to the next control in the same row, not the
        // nearer one in the row below.
        QTest::keyClick(fixture.window(), Qt::Key_Right);
        QCOMPARE(fixture.focusedName(), "cell2");
        QTest::keyClick(fixture.window(), Qt::Key_Left);
        QCOMPARE(fixture.focusedName(), "cell0");
        // Past the hidden one below, down the same column.
        fixture.item("cell2")->forceActiveFocus();
        QTest::keyClick(fixture.window(), Qt::Key_Down);
        QCOMPARE(fixture.focusedName(), "cell8");
    }

    void movesAcrossRowsOfDifferentCards_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        // The tile under the poster, not merely the next one in the list.
        QTest::newRow("down to the tile below") << "poster3" << int(Qt::Key_Down) << "tile1";
        QTest::newRow("down to the best aligned tile") << "poster1" << int(Qt::Key_Down) << "tile0";
        QTest::newRow("up to the best aligned poster") << "tile1" << int(Qt::Key_Up) << "poster2";
        QTest::newRow("down, ties go to the nearer centre") << "tile1" << int(Qt::Key_Down) << "wide1";
        QTest::newRow("up from a wide card") << "wide0" << int(Qt::Key_Up) << "tile0";
    }
    void movesAcrossRowsOfDifferentCards()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QmlWindowFixture fixture;
        // Rails of posters 100 wide, channel tiles 200 wide and wide cards 300 wide.
        QVERIFY(fixture.load(R"(
import QtQuick
import Tavrin
Window {
    width: 800; height: 700
    Row {
        y: 0; spacing: 10
        Repeater {
            model: 4
            TvFocusControl { required property int index; objectName: "poster" + index; width: 100; height: 150 }
        }
    }
    Row {
        y: 200; spacing: 10
        Repeater {
            model: 2
            TvFocusControl { required property int index; objectName: "tile" + index; width: 200; height: 110 }
        }
    }
    Row {
        y: 360; spacing: 10
        Repeater {
            model: 2
            TvFocusControl { required property int index; objectName: "wide" + index; width: 300; height: 110 }
        }
    }
}
)"));
        fixture.item(from)->forceActiveFocus();
        QTest::keyClick(fixture.window(), Qt::Key(key));
        QTEST(fixture.focusedName(), "to");
    }

    void staysInsideItsRegionAndFocusesTheFirstControlOfAPage()
    {
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(R"(
import QtQuick
import Tavrin
Window {
    width: 600; height: 400
    TvFocusControl { objectName: "outside"; x: 10; y: 10; width: 100; height: 40 }
    TvFocusRegion {
        objectName: "page"
        y: 100; width: 600; height: 300
        activeFocusOnTab: false
        TvFocusControl { objectName: "first"; x: 10; y: 10; width: 100; height: 40 }
        TvFocusControl { objectName: "second"; x: 10; y: 100; width: 100; height: 40 }
    }
}
)"));
        // From a page that holds the focus itself, Down reaches its top control.
        fixture.item("page")->forceActiveFocus();
        QVERIFY(SpatialNavigator::moveFocus(fixture.item("page"), SpatialNavigator::Direction::Down));
        QCOMPARE(fixture.focusedName(), "first");
        // The control above lies outside the region: Up does not leave it.
        QTest::keyClick(fixture.window(), Qt::Key_Up);
        QCOMPARE(fixture.focusedName(), "first");
        // From outside, the arrows reach into it.
        fixture.item("outside")->forceActiveFocus();
        QTest::keyClick(fixture.window(), Qt::Key_Down);
        QCOMPARE(fixture.focusedName(), "first");
    }

    void scrollsTheControlReachedIntoViewWithinTheContent()
    {
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(R"(
import QtQuick
import Tavrin
Window {
    width: 400; height: 300
    ListView {
        objectName: "list"
        width: 200; height: 250
        cacheBuffer: 400
        // As in the TV layout: the list's own arrow handling would move its current
        // item when the navigator finds nothing further.
        keyNavigationEnabled: false
        boundsBehavior: Flickable.StopAtBounds
        model: 8
        delegate: TvFocusControl {
            required property int index
            objectName: "row" + index
            width: 200; height: 100
        }
    }
}
)"));
        auto* list = fixture.item("list");
        fixture.item("row0")->forceActiveFocus();

        QTest::keyClick(fixture.window(), Qt::Key_Down);
        QTest::keyClick(fixture.window(), Qt::Key_Down);
        QCOMPARE(fixture.focusedName(), "row2");
        // Just far enough to show the whole row: its bottom edge meets the view's.
        QCOMPARE(list->property("contentY").toDouble(), 50.0);

        // The list makes rows as it scrolls, on its next frame, as it does between the
        // presses of a real remote.
        for (int row = 3; row < 8; ++row) {
            QTRY_VERIFY(fixture.item(QStringLiteral("row%1").arg(row)));
            QTest::keyClick(fixture.window(), Qt::Key_Down);
        }
        QTest::keyClick(fixture.window(), Qt::Key_Down);
        QCOMPARE(fixture.focusedName(), "row7");
        QCOMPARE(list->property("contentY").toDouble(), 800.0 - 250.0);

        for (int row = 6; row >= 0; --row) {
            QTRY_VERIFY(fixture.item(QStringLiteral("row%1").arg(row)));
            QTest::keyClick(fixture.window(), Qt::Key_Up);
        }
        QCOMPARE(fixture.focusedName(), "row0");
        QCOMPARE(list->property("contentY").toDouble(), 0.0);
    }
};

QTEST_MAIN(SpatialNavigatorTest)
#include "tst_spatial_navigator.moc"
