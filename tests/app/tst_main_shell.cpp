// The main shell on screen over the real service graph: the chrome of each layout,
// its links and tabs by pointer and keys, the TV tab bar's focus hand-off with the
// page, and the playlist switcher, against the fake cloud.

#include "core/l10n/app_localizations.h"
#include "core/tv/tv_shell_tab_focus.h"
#include "features/home/presentation/home_experience_cubit.h"
#include "signed_in_shell.h"
#include "support/qml_text.h"
#include "support/qml_window_fixture.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace tavrin::test;

namespace {

QQuickItem* visible(QQuickWindow* window, const QString& name)
{
    for (QQuickItem* item : itemsNamed(window, name)) {
        if (item->isVisible()) {
            return item;
        }
    }
    return nullptr;
}

QList<QQuickItem*> visibleAll(QQuickWindow* window, const QString& name)
{
    QList<QQuickItem*> found;
    for (QQuickItem* item : itemsNamed(window, name)) {
        if (item->isVisible()) {
            found.append(item);
        }
    }
    return found;
}

QQuickItem* switchRow(QQuickWindow* window, const QString& title)
{
    for (QQuickItem* row : visibleAll(window, "playlistSwitchRow")) {
        if (row->property("title").toString() == title) {
            return row;
        }
    }
    return nullptr;
}

// The playlist requests (the home page behind the shell loads its own data).
QStringList requestLines(const FakeCloud& cloud)
{
    QStringList lines;
    for (const RecordedRequest& request : cloud.requests()) {
        if (request.apiPath.startsWith(u"/playlists")) {
            lines.append(QString::fromLatin1(request.method) + u' ' + request.apiPath);
        }
    }
    return lines;
}

bool holdsFocus(QQuickWindow* window, QQuickItem* scope)
{
    for (QQuickItem* item = window->activeFocusItem(); item; item = item->parentItem()) {
        if (item == scope) {
            return true;
        }
    }
    return false;
}

TvShellTabFocus* tabFocus(QQuickWindow* window)
{
    return qobject_cast<TvShellTabFocus*>(itemsNamed(window, "shellTabFocus").value(0));
}

// A focusable control placed at the top of the page the viewer sees (the signed-in
// pages are not part of the shell).
QQuickItem* addPageControl(QQmlEngine& engine, QQuickWindow* window)
{
    QQuickItem* page = nullptr;
    for (QQuickItem* candidate : itemsNamed(window, "moviesScreen")) {
        if (candidate->isVisible()) {
            page = candidate;
        }
    }
    if (!page) {
        return nullptr;
    }
    std::unique_ptr<QObject> created = createFromQml(engine,
        "import QtQuick\nimport Tavrin\n"
        "TvFocusControl { objectName: \"pageControl\"; x: 60; y: 40; width: 240; height: 60 }");
    auto* control = qobject_cast<QQuickItem*>(created.release());
    if (control) {
        control->setParent(page);
        control->setParentItem(page);
    }
    return control;
}

} // namespace

class MainShellTest : public QObject {
    Q_OBJECT

private slots:
    void wideBarLinksToggleAndAccountButtons()
    {
        SignedInShell shell;
        QmlWindowFixture view;
        QVERIFY(view.load(SignedInShell::window(1280, 800)));
        QQuickWindow* window = view.window();
        QVERIFY(visible(window, "webTopNavBar"));
        QVERIFY(!visible(window, "phoneTabBar"));
        QVERIFY(!visible(window, "tvTabBar"));

        // The home-mode toggle shows on home pages only.
        QQuickItem* toggle = visible(window, "homeModeToggle");
        QVERIFY(toggle);
        const bool workspace = shell.root().homeExperienceCubit().workspace();
        clickCentre(window, toggle);
        QTRY_COMPARE(shell.root().homeExperienceCubit().workspace(), !workspace);

        clickCentre(window, visible(window, "topNavLink4"));
        QTRY_COMPARE(shell.root().router().location(), QString("/settings"));
        QTRY_VERIFY(!visible(window, "homeModeToggle"));
        shell.root().router().go("/settings/devices");
        QTRY_VERIFY(!visible(window, "homeModeToggle"));

        // Keyboard: Enter on a focused link.
        visible(window, "topNavLink1")->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(shell.root().router().location(), QString("/live-tv"));
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(view.focusedName(), QString("topNavLink2"));
        QTest::keyClick(window, Qt::Key_Space);
        QTRY_COMPARE(shell.root().router().location(), QString("/search"));

        clickCentre(window, visible(window, "topNavBrand"));
        QTRY_COMPARE(shell.root().router().location(), QString("/home"));

        // Sign-out and switch profile ask the account's confirmations (refused here).
        clickCentre(window, visible(window, "topNavSignOut"));
        QTRY_COMPARE(shell.dialogs.titles.size(), 1);
        QCOMPARE(shell.dialogs.titles.first(), AppLocalizations::inEnglish().signOutQuestion());
        clickCentre(window, visible(window, "topNavSwitchProfile"));
        QTRY_COMPARE(shell.dialogs.titles.size(), 2);
        QCOMPARE(shell.dialogs.titles.last(), AppLocalizations::inEnglish().confirmSwitchTitle());
        QCOMPARE(shell.root().router().location(), QString("/home"));
    }

    void narrowWindowShowsThePhoneBar()
    {
        SignedInShell shell;
        QmlWindowFixture view;
        QVERIFY(view.load(SignedInShell::window(1280, 800)));
        QQuickWindow* window = view.window();
        window->resize(390, 844);
        QTRY_VERIFY(visible(window, "phoneTabBar"));
        QTRY_VERIFY(!visible(window, "webTopNavBar"));

        clickCentre(window, visible(window, "phoneTab2"));
        QTRY_COMPARE(shell.root().router().location(), QString("/search"));
        visible(window, "phoneTab4")->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(shell.root().router().location(), QString("/settings"));
        shell.root().router().go("/movies/abc");
        clickCentre(window, visible(window, "phoneTab1")); // Library: the hub, not the movie
        QTRY_COMPARE(shell.root().router().location(), QString("/live-tv"));

        window->resize(1280, 800);
        QTRY_VERIFY(visible(window, "webTopNavBar"));
        QTRY_VERIFY(!visible(window, "phoneTabBar"));
        QCOMPARE(shell.root().router().location(), QString("/live-tv"));
    }

    void tvTabBarByRemoteKeys()
    {
        SignedInShell shell(true);
        QmlWindowFixture view;
        QVERIFY(view.load(SignedInShell::window(1920, 1080)));
        QQuickWindow* window = view.window();
        QVERIFY(visible(window, "tvTabBar"));
        QVERIFY(!visible(window, "webTopNavBar"));
        TvShellTabFocus* focus = tabFocus(window);
        QVERIFY(focus);

        // The highlighted chip takes the focus when the bar is made.
        QTRY_COMPARE(view.focusedName(), QString("tvTab0"));
        QTRY_VERIFY(focus->tabBarHasFocus());
        QTest::keyClick(window, Qt::Key_Right);
        QCOMPARE(view.focusedName(), QString("tvTab1"));
        QTest::keyClick(window, Qt::Key_Right);
        QCOMPARE(view.focusedName(), QString("tvTab2"));
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(shell.root().router().location(), QString("/movies"));
        QTest::keyClick(window, Qt::Key_Left);
        QCOMPARE(view.focusedName(), QString("tvTab1"));
        QTest::keyClick(window, Qt::Key_Right);

        // Down hands the focus to the page, Up from its top row back to the highlighted tab.
        QVERIFY(addPageControl(view.engine(), window));
        QTest::keyClick(window, Qt::Key_Down);
        QTRY_COMPARE(view.focusedName(), QString("pageControl"));
        QTRY_VERIFY(!focus->tabBarHasFocus());
        QTest::keyClick(window, Qt::Key_Up);
        QTRY_COMPARE(view.focusedName(), QString("tvTab2"));
        QTRY_VERIFY(focus->tabBarHasFocus());

        // History, Home, then Favorites twice: the branch's kept page, then its first page.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(window, Qt::Key_Right);
        }
        QCOMPARE(view.focusedName(), QString("tvTab6"));
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(shell.root().router().location(), QString("/favorites/history"));
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(window, Qt::Key_Left);
        }
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(shell.root().router().location(), QString("/home"));
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(window, Qt::Key_Right);
        }
        QCOMPARE(view.focusedName(), QString("tvTab5"));
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(shell.root().router().location(), QString("/favorites/history"));
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(shell.root().router().location(), QString("/favorites"));
    }

    // A section shown by other means than the tab bar's own chips (a route gone to by
    // code, Back) moves the focus the tab bar holds to the tab of that section.
    void tvTabBarFocusFollowsTheShownSection()
    {
        SignedInShell shell(true);
        QmlWindowFixture view;
        QVERIFY(view.load(SignedInShell::window(1920, 1080)));
        QQuickWindow* window = view.window();
        QTRY_COMPARE(view.focusedName(), QString("tvTab0"));

        shell.root().router().go("/settings");
        QTRY_VERIFY(visible(window, "settingsScreen"));
        QTRY_COMPARE(view.focusedName(), QString("tvTab7"));
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(window);

        shell.root().router().push("/favorites/history");
        QTRY_COMPARE(view.focusedName(), QString("tvTab6"));
        QTest::keyClick(window, Qt::Key_Back);
        QTRY_COMPARE(shell.root().router().location(), QString("/settings"));
        QTRY_COMPARE(view.focusedName(), QString("tvTab7"));
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(window);
    }

    void switcherActivatesTheChosenPlaylistOnly()
    {
        SignedInShell shell;
        QmlWindowFixture view;
        QVERIFY(view.load(SignedInShell::window(1280, 800)));
        QQuickWindow* window = view.window();
        QTRY_COMPARE(visible(window, "activePlaylistName")->property("text").toString(), QString("Home IPTV"));

        clickCentre(window, visible(window, "activePlaylistPill"));
        QTRY_COMPARE(visibleAll(window, "playlistSwitchRow").size(), 2);
        QVERIFY(visible(window, "playlistSwitchAddRow"));
        QVERIFY(visible(window, "switcherDragHandle"));
        QVERIFY(!visible(window, "switcherManageChip"));
        clickCentre(window, switchRow(window, "Sports"));
        QTRY_VERIFY(visibleAll(window, "playlistSwitchRow").isEmpty());
        QTRY_COMPARE(visible(window, "activePlaylistName")->property("text").toString(), QString("Sports"));
        // The activation and the holder's list reload; no catalogue reload, no navigation.
        QCOMPARE(requestLines(shell.cloud), (QStringList{"POST /playlists/p2/activate", "GET /playlists"}));
        QCOMPARE(shell.root().router().location(), QString("/home"));

        // The active row only closes the switcher.
        shell.cloud.clearRequests();
        clickCentre(window, visible(window, "activePlaylistPill"));
        QTRY_COMPARE(visibleAll(window, "playlistSwitchRow").size(), 2);
        clickCentre(window, switchRow(window, "Sports"));
        QTRY_VERIFY(visibleAll(window, "playlistSwitchRow").isEmpty());
        QVERIFY(shell.cloud.requests().isEmpty());

        // A failed activation leaves the switcher open with a notice.
        shell.cloud.on("POST", "/playlists/*/activate",
            FakeResponse::json(QJsonObject{{"message", "Playlist is unavailable"}}, 500));
        clickCentre(window, visible(window, "activePlaylistPill"));
        QTRY_COMPARE(visibleAll(window, "playlistSwitchRow").size(), 2);
        clickCentre(window, switchRow(window, "Home IPTV"));
        QTRY_VERIFY(visible(window, "noticeText"));
        QVERIFY(!visible(window, "noticeText")->property("text").toString().isEmpty());
        QCOMPARE(shell.cloud.count("POST", "/playlists/p1/activate"), 1);
        QCOMPARE(visibleAll(window, "playlistSwitchRow").size(), 2);
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(visibleAll(window, "playlistSwitchRow").isEmpty());
    }

    // The pill leads to the playlist pages in the wide and the phone layout alike.
    void switcherAddAndManageLeaveForThePlaylistPages_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("wide") << 1280 << 800;
        QTest::newRow("phone") << 390 << 844;
    }

    void switcherAddAndManageLeaveForThePlaylistPages()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        SignedInShell shell;
        QmlWindowFixture view;
        QVERIFY(view.load(SignedInShell::window(width, height)));
        QQuickWindow* window = view.window();
        QTRY_VERIFY(visible(window, "activePlaylistPill"));
        clickCentre(window, visible(window, "activePlaylistPill"));
        QTRY_VERIFY(visible(window, "playlistSwitchAddRow"));
        clickCentre(window, visible(window, "playlistSwitchAddRow"));
        QTRY_COMPARE(shell.root().router().location(), QString("/settings/playlists/new"));
        QTRY_VERIFY(!visible(window, "playlistSwitchAddRow"));

        clickCentre(window, visible(window, "activePlaylistPill"));
        QTRY_VERIFY(visible(window, "switcherManage"));
        clickCentre(window, visible(window, "switcherManage"));
        QTRY_COMPARE(shell.root().router().location(), QString("/settings/playlists"));
    }

    void tvSwitcherDialogByRemoteKeys()
    {
        SignedInShell shell(true);
        QmlWindowFixture view;
        QVERIFY(view.load(SignedInShell::window(1920, 1080)));
        QQuickWindow* window = view.window();
        QTRY_COMPARE(view.focusedName(), QString("tvTab0"));
        QTest::keyClick(window, Qt::Key_Up);
        QCOMPARE(view.focusedName(), QString("activePlaylistPill"));
        QTest::keyClick(window, Qt::Key_Return);
        // "Manage playlists" takes the first focus; there is no drag handle on TV.
        QTRY_VERIFY(view.focusedItem() && view.focusedItem()->parentItem()
            && view.focusedItem()->parentItem()->objectName() == QString("switcherManageChip"));
        QVERIFY(!visible(window, "switcherDragHandle"));
        QTRY_VERIFY(switchRow(window, "Sports") && switchRow(window, "Sports")->y() > 0); // laid out
        QStringList visited;
        for (int i = 0; i < 3 && !visited.contains("Sports"); ++i) {
            QTest::keyClick(window, Qt::Key_Down);
            visited.append(view.focusedItem()->property("title").toString());
        }
        QCOMPARE(visited, (QStringList{"Home IPTV", "Sports"}));
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(shell.cloud.count("POST", "/playlists/p2/activate"), 1);
        QTRY_VERIFY(visibleAll(window, "playlistSwitchRow").isEmpty());

        QTRY_COMPARE(view.focusedName(), QString("activePlaylistPill"));

        // Back closes the dialog, not the page beneath.
        shell.root().router().go("/settings/devices");
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(visibleAll(window, "playlistSwitchRow").size(), 2);
        QTest::keyClick(window, Qt::Key_Back);
        QTRY_VERIFY(visibleAll(window, "playlistSwitchRow").isEmpty());
        QCOMPARE(shell.root().router().location(), QString("/settings/devices"));
    }

    // Switching playlists on the playlists page reloads the catalogue and lands on
    // home; a viewer with only a remote must still find the focus on a control there.
    void tvPlaylistSwitchThatEndsOnHomeLeavesTheFocusOnAControl()
    {
        SignedInShell shell(true);
        QmlWindowFixture view;
        QVERIFY(view.load(SignedInShell::window(1920, 1080)));
        QQuickWindow* window = view.window();
        shell.root().router().go("/settings/playlists");
        QTRY_VERIFY(visible(window, "switchToChip"));
        QQuickItem* switchChip = visible(window, "switchToChip");
        // As a remote does: down from the tab bar through the rows to the switch chip's
        // row, then along it.
        const auto centreY = [](QQuickItem* item) { return item->mapToScene(item->boundingRect().center()).y(); };
        for (int i = 0; i < 16 && !holdsFocus(window, switchChip); ++i) {
            const bool above = centreY(window->activeFocusItem()) < centreY(switchChip) - 4;
            QTest::keyClick(window, above ? Qt::Key_Down : Qt::Key_Left);
        }
        QVERIFY(holdsFocus(window, switchChip));
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(shell.cloud.count("POST", "/playlists/p2/activate"), 1);
        QTRY_COMPARE(shell.root().router().location(), QString("/home"));
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(window);
        // The remote still moves the focus between the page and the tab bar.
        QTest::keyClick(window, Qt::Key_Up);
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(window);
    }
};

QTEST_MAIN(MainShellTest)
#include "tst_main_shell.moc"
