// The TV shell with real keys: back keys pop the router's top page only when it can
// pop, ArrowUp from a page's first row reaches the highlighted tab, arrows no control
// used still move the focus, the overscan margin; and none of it outside TV layout.

#include "core/storage/secure_storage_service.h"
#include "core/tv/back_navigator.h"
#include "core/tv/tv_mode.h"
#include "core/tv/tv_shell_tab_focus.h"
#include "core/tv/window_key_handler.h"
#include "core/widgets/dialog_service.h"
#include "support/await.h"
#include "support/memory_secure_store.h"
#include "support/qml_window_fixture.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace tavrin::test;

namespace {

class FakeRouter : public QObject, public BackNavigator {
    Q_OBJECT
    Q_INTERFACES(BackNavigator)

public:
    bool poppable = true;
    int pops = 0;

    bool canPop() const override { return poppable; }
    void popPage() override { ++pops; }
};

// A tab bar of two chips (the first highlighted) above a page of two rows, the first
// row holding a text field and a control, the second two controls.
const QByteArray kShell = R"(
import QtQuick
import Tavrin
Window {
    width: 1000; height: 500
    property int escapesSeenByThePage: 0
    TvShell {
        objectName: "shell"
        anchors.fill: parent
        Row {
            spacing: 100
            TvFocusControl { id: tab0; objectName: "tab0"; width: 100; height: 40 }
            TvFocusControl { id: tab1; objectName: "tab1"; width: 100; height: 40 }
        }
        TvShellTabFocus {
            objectName: "tabFocus"
            y: 100; width: 1000; height: 400
            tabBarHasFocus: tab0.activeFocus || tab1.activeFocus
            onFocusTabBar: tab0.forceActiveFocus()
            TvShellEscape {
                objectName: "page"
                // What a page sees of the shell, through the nearest holder.
                readonly property bool tabBarHasFocus: TvShellTabFocus.holder ? TvShellTabFocus.holder.tabBarHasFocus : false
                anchors.fill: parent
                Keys.onEscapePressed: escapesSeenByThePage += 1
                TextInput { objectName: "search"; x: 0; y: 0; width: 200; height: 40; activeFocusOnTab: true }
                TvFocusControl { objectName: "a1"; x: 220; y: 0; width: 120; height: 40 }
                TvFocusControl { objectName: "b0"; x: 0; y: 80; width: 120; height: 40 }
                TvFocusControl { objectName: "b1"; x: 220; y: 80; width: 120; height: 40 }
            }
        }
        TvOverscanPadding {
            anchors.fill: parent
            Item { objectName: "safeArea"; anchors.fill: parent }
        }
    }
}
)";

// A page's key handler that uses up every key it sees, counting them.
class CountingPageKeys : public WindowKeyHandler {
public:
    int seen = 0;

    explicit CountingPageKeys(QQuickItem* parent)
        : WindowKeyHandler(parent)
    {
        setStage(Stage::Page);
    }

    Outcome handleKey(const QKeyEvent&) override
    {
        ++seen;
        return Outcome::Handled;
    }
};

void press(QQuickWindow* window, Qt::Key key, bool autoRepeat = false)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(window, &event);
}

} // namespace

class TvShellTest : public QObject {
    Q_OBJECT

    MemorySecureStore m_store;
    SecureStorageService m_storage{m_store};
    // The shell steps aside while a dialog is open.
    DialogService m_dialogs{nullptr};

    // The windows' layout, as the service graph would give it to them.
    TvMode m_tvMode{nullptr};

    void setTvLayout(bool enabled) { await(m_tvMode.setTvLayoutEnabled(enabled, &m_storage)); }

private slots:
    void initTestCase()
    {
        QmlSingletonInstance<DialogService>::set(&m_dialogs);
        QmlSingletonInstance<TvMode>::set(&m_tvMode);
    }
    void init() { setTvLayout(true); }

    void backKeysPopOnlyWhenTheRouterCanPop_data()
    {
        QTest::addColumn<bool>("poppable");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("held");
        QTest::addColumn<int>("pops");
        QTest::addColumn<int>("escapesSeenByThePage");
        QTest::newRow("escape") << true << int(Qt::Key_Escape) << false << 1 << 0;
        QTest::newRow("back") << true << int(Qt::Key_Back) << false << 1 << 0;
        QTest::newRow("nothing to pop") << false << int(Qt::Key_Escape) << false << 0 << 1;
        QTest::newRow("held escape repeats") << true << int(Qt::Key_Escape) << true << 0 << 1;
        QTest::newRow("another key") << true << int(Qt::Key_Backspace) << false << 0 << 0;
    }
    void backKeysPopOnlyWhenTheRouterCanPop()
    {
        QFETCH(bool, poppable);
        QFETCH(int, key);
        QFETCH(bool, held);
        FakeRouter router;
        router.poppable = poppable;
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(kShell));
        fixture.item("shell")->setProperty("router", QVariant::fromValue<QObject*>(&router));
        // Even a text field that would use Escape itself does not get it first.
        fixture.item("search")->forceActiveFocus();

        press(fixture.window(), Qt::Key(key), held);
        QTEST(router.pops, "pops");
        QTEST(fixture.window()->property("escapesSeenByThePage").toInt(), "escapesSeenByThePage");
    }

    // An open dialog, then the page, then the shell's Back, whichever was made first.
    void windowKeysGoDialogThenPageThenShell_data()
    {
        QTest::addColumn<bool>("pageMadeFirst");
        QTest::addColumn<bool>("dialogOpen");
        QTest::addColumn<int>("seenByThePageHandler");
        QTest::addColumn<int>("escapesSeenByThePage");
        QTest::newRow("page made after the shell") << false << false << 1 << 0;
        QTest::newRow("shell started after the page") << true << false << 1 << 0;
        QTest::newRow("a dialog open") << false << true << 0 << 1;
    }
    void windowKeysGoDialogThenPageThenShell()
    {
        QFETCH(bool, pageMadeFirst);
        QFETCH(bool, dialogOpen);
        FakeRouter router;
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(kShell));
        QQuickWindow* window = fixture.window();
        CountingPageKeys pageKeys(window->contentItem());
        if (pageMadeFirst) {
            // The shell's Back handling starts again after the page's.
            setTvLayout(false);
            setTvLayout(true);
        }
        fixture.item("shell")->setProperty("router", QVariant::fromValue<QObject*>(&router));
        WindowKeyHandler dialogKeys(window->contentItem());
        dialogKeys.setActive(dialogOpen);
        fixture.item("search")->forceActiveFocus();

        press(window, Qt::Key_Escape);
        QTEST(pageKeys.seen, "seenByThePageHandler");
        QCOMPARE(router.pops, 0);
        QTEST(window->property("escapesSeenByThePage").toInt(), "escapesSeenByThePage");

        // Once the page lets keys pass, the shell's Back pops.
        pageKeys.setActive(false);
        dialogKeys.setActive(false);
        press(window, Qt::Key_Escape);
        QCOMPARE(router.pops, 1);
    }

    // The holder's children leave it while it is being destroyed; they must see no holder
    // then (the sanitizer pass reports any look at the half-destroyed holder).
    void aPageOutlivingItsHolderSeesNoHolder()
    {
        QQuickItem owner;
        auto* page = new QQuickItem(&owner);
        auto* attached = qobject_cast<TvShellTabFocusAttached*>(qmlAttachedPropertiesObject<TvShellTabFocus>(page));
        QVERIFY(attached);
        QCOMPARE(attached->holder(), nullptr);

        auto* holder = new TvShellTabFocus;
        page->setParentItem(holder);
        QCOMPARE(attached->holder(), holder);

        QSignalSpy changes(attached, &TvShellTabFocusAttached::holderChanged);
        delete holder;
        QCOMPARE(attached->holder(), nullptr);
        QCOMPARE(changes.size(), 1);
    }

    void arrowUpFromThePageTopReachesTheHighlightedTab()
    {
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(kShell));
        fixture.item("b1")->forceActiveFocus();

        // Rows above inside the page come first.
        QTest::keyClick(fixture.window(), Qt::Key_Up);
        QCOMPARE(fixture.focusedName(), "a1");
        // From the first row: the highlighted tab, not the tab nearest above (tab1).
        QTest::keyClick(fixture.window(), Qt::Key_Up);
        QCOMPARE(fixture.focusedName(), "tab0");
        QVERIFY(fixture.item("page")->property("tabBarHasFocus").toBool());

        // From the tab bar the arrows reach into the page.
        QTest::keyClick(fixture.window(), Qt::Key_Down);
        QCOMPARE(fixture.focusedName(), "search");
        QVERIFY(!fixture.item("page")->property("tabBarHasFocus").toBool());

        // Arrows a text field does not use move on (a held key too), Up included.
        QTest::keyClick(fixture.window(), Qt::Key_Down);
        QCOMPARE(fixture.focusedName(), "b0");
        fixture.item("search")->forceActiveFocus();
        press(fixture.window(), Qt::Key_Up, /*autoRepeat=*/true);
        QCOMPARE(fixture.focusedName(), "tab0");
    }

    void overscanKeepsTwoPercentOfTheWindowClear()
    {
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(kShell));
        QCOMPARE(fixture.item("safeArea")->mapToScene(QPointF(0, 0)), QPointF(20, 10));
        QCOMPARE(fixture.item("safeArea")->width(), 960.0);
        QCOMPARE(fixture.item("safeArea")->height(), 480.0);
    }

    void outsideTvLayoutTheShellAddsNothing()
    {
        setTvLayout(false);
        FakeRouter router;
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(kShell));
        fixture.item("shell")->setProperty("router", QVariant::fromValue<QObject*>(&router));
        fixture.item("search")->forceActiveFocus();

        QTest::keyClick(fixture.window(), Qt::Key_Escape);
        QCOMPARE(router.pops, 0);
        QCOMPARE(fixture.window()->property("escapesSeenByThePage").toInt(), 1);
        // The text field's Up finds nothing above in the page and nobody takes it further.
        QTest::keyClick(fixture.window(), Qt::Key_Up);
        QCOMPARE(fixture.focusedName(), "search");
        QCOMPARE(fixture.item("safeArea")->width(), 1000.0);
    }
};

QTEST_MAIN(TvShellTest)
#include "tst_tv_shell.moc"
