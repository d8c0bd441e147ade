// A list view over a paged list: the view asks for the pages itself, and a page that
// arrives leaves its current row, its focus and its scroll position where they were.

#include "held_pages.h"
#include "support/await.h"
#include "support/qml_window_fixture.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace tavrin::test;
using namespace Qt::StringLiterals;

namespace {

// Rows are 40 high in a window of 200, so five fit and twenty need scrolling. A highlight move
// duration of 0 spares the test an animation that would still be changing contentY.
const QByteArray kList = R"(
import QtQuick
Window {
    width: 200; height: 200
    ListView {
        objectName: "list"
        anchors.fill: parent
        focus: true
        highlightMoveDuration: 0
        model: pagedModel
        delegate: Text {
            required property string display
            width: ListView.view.width; height: 40
            text: display
        }
    }
}
)";

// Consecutive letters in the form pageOf reads: letters(u'a', 3) gives "a b c".
QString letters(QChar from, int count)
{
    QStringList ids;
    for (int i = 0; i < count; ++i) {
        ids.append(QChar(from.unicode() + i));
    }
    return ids.join(u' ');
}

} // namespace

class PagedListViewTest : public QObject {
    Q_OBJECT

private slots:
    void anArrivingPageLeavesTheViewWhereItWas()
    {
        HeldPages pages;
        TitleModel model(pages.source());
        QmlWindowFixture fixture;
        // The QML looks up pagedModel while it loads, so the property has to be set first. The
        // model is declared before the fixture and therefore outlives it.
        fixture.engine().rootContext()->setContextProperty(u"pagedModel"_s, &model);
        QVERIFY(fixture.load(kList));
        QQuickItem* list = fixture.item(u"list"_s);
        QVERIFY(list);

        QVERIFY(waitUntil([&] { return pages.asked().size() == 1; }));
        pages.answer(0, pageOf(letters(u'a', 20)));
        QVERIFY(waitUntil([&] { return model.rowCount() == 20; }));
        // Nineteen steps lead from row 0 to row 19, the last of the first page.
        for (int i = 0; i < 19; ++i) {
            QTest::keyClick(fixture.window(), Qt::Key_Down);
        }
        QCOMPARE(list->property("currentIndex").toInt(), 19);
        QVERIFY(waitUntil([&] { return list->property("atYEnd").toBool(); }));
        // Taken while the second page is still unanswered, so the comparison below shows what its
        // arrival alone does to the scroll position.
        const qreal scrolled = list->property("contentY").toReal();

        QVERIFY(waitUntil([&] { return pages.asked().size() == 2; }));
        // The first page ended at t, the twentieth letter, so u, v and w are new ids and the count
        // becomes 23.
        pages.answer(1, pageOf(letters(u'u', 3), true));
        QVERIFY(waitUntil([&] { return model.rowCount() == 23; }));
        QCOMPARE(list->property("currentIndex").toInt(), 19);
        QCOMPARE(list->property("contentY").toReal(), scrolled);
        QVERIFY(list->hasActiveFocus());
        QVERIFY(model.atEnd());
        QCOMPARE(pages.asked(), (QList<int>{1, 2}));
    }
};

QTEST_MAIN(PagedListViewTest)
#include "tst_paged_list_view.moc"
