// The playlist pages as the viewer uses them: the router's pages in an offscreen
// window with the real dialog and notice hosts, over the real holder and the fake
// cloud, driven by mouse and key events. What the controllers decide is tested in
// their own tests; here: what is shown, and what reaches the cloud from each control.

#include "core/state/qml_singleton_instance.h"
#include "core/state/service_offer.h"
#include "core/tv/tv_mode.h"
#include "core/widgets/dialog_service.h"
#include "core/widgets/notice_service.h"
#include "core/widgets/window_prompts.h"
#include "playlist_pages_fixture.h"
#include "support/qml_window_fixture.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using tavrin::test::FakeResponse;
using tavrin::test::itemsNamed;

namespace {

// The pages in a window of the layout's size, reached through the router.
struct PagesWindow : PlaylistPagesFixture {
    DialogService dialogs{nullptr};
    NoticeService notices{nullptr};
    // Takes the two services above by reference. Members are initialised in the order they are
    // declared, so it has to stay below them.
    WindowPrompts windowPrompts{dialogs, notices};
    ShellHolders shellHolders{*this};
    // Declared after the services, so the window and its pages are destroyed while dialogs,
    // notices and prompts still exist.
    tavrin::test::QmlWindowFixture view;
    // The notice service is asked for its current notice alone, so the texts are collected here
    // and a test can still find one that has been replaced or has gone.
    QStringList shownNotices;
    QList<NoticeTone> shownTones;

    // Set from the constructor's argument and read by show(), which puts the pages into the TV
    // shell or straight into the window.
    bool tvLayout;

    explicit PagesWindow(bool tv = false)
        : tvLayout(tv)
    {
        // The dialog and notice hosts in the window must work with the very instances the tests
        // look at, so these are registered before show() loads any QML.
        QmlSingletonInstance<DialogService>::set(&dialogs);
        QmlSingletonInstance<NoticeService>::set(&notices);
        ServiceOffer<PlaylistsCubit>::set(&cubit);
        ServiceOffer<SecureStorageService>::set(&storage);
        ServiceOffer<ViewerPrompts>::set(&windowPrompts);
        // The signal is also handled when nothing is showing, and the same text may be announced
        // again. Both are skipped, so the same notice twice in a row is recorded once.
        QObject::connect(&notices, &NoticeService::currentChanged, &notices, [this] {
            if (notices.showing() && (shownNotices.isEmpty() || shownNotices.last() != notices.current())) {
                // Text and tone are appended together, so equal positions in the two lists belong
                // to the same notice.
                shownNotices.append(notices.current());
                shownTones.append(notices.tone());
            }
        });
        // Awaited so that the layout is settled before show() builds a page for it.
        tavrin::test::await(view.tvMode()->setTvLayoutEnabled(tv, &storage));
    }

    ~PagesWindow()
    {
        // The offers are static and would otherwise keep pointing at members of this fixture after
        // it is gone. They are withdrawn here because the destructor's body runs before the
        // members are destroyed.
        ServiceOffer<PlaylistsCubit>::set(nullptr);
        ServiceOffer<SecureStorageService>::set(nullptr);
        ServiceOffer<ViewerPrompts>::set(nullptr);
    }

    bool show(const QString& location, QSize size = {1280, 800})
    {
        // The route is set before the window is loaded, so the router view starts on the wanted
        // page instead of changing to it.
        router.go(location);
        // The window is put together as QML text around the given size. The two hosts come after
        // the pages, which places dialogs and notices above them.
        return view.load("import QtQuick\nimport Tavrin\nWindow {\n    id: root\n    width: "
            + QByteArray::number(size.width()) + "\n    height: " + QByteArray::number(size.height())
            + "\n    color: AppTheme.navy\n"
              "    Component.onCompleted: TavrinLayoutMetrics.window = root\n"
            // The TV layout's pages sit in the shell, as in the app.
            + (tvLayout ? "    TvShell { anchors.fill: parent; focus: true\n        RouterView { anchors.fill: parent; "
                          "focus: true }\n    }\n"
                        : "    RouterView { anchors.fill: parent; focus: true }\n")
            + "    ConfirmDialogHost {}\n"
              "    NoticeHost {}\n"
              "}\n");
    }

    QQuickWindow* window() const { return view.window(); }

    // The visible items of that name, in tree order.
    QList<QQuickItem*> shown(const QString& name) const
    {
        QList<QQuickItem*> out;
        for (QQuickItem* item : itemsNamed(window(), name)) {
            // isVisible() already takes hidden ancestors into account, while opacity() is the
            // item's own value. The second test leaves out items that are faded out completely.
            if (item->isVisible() && item->opacity() > 0) {
                out.append(item);
            }
        }
        return out;
    }
    QQuickItem* one(const QString& name) const
    {
        const auto found = shown(name);
        // Null stands for none and also for more than one, so a test that cares about the number
        // asks shown() instead.
        return found.size() == 1 ? found.first() : nullptr;
    }
    // The visible row of the playlist with this id.
    QQuickItem* row(const QString& id) const
    {
        for (QQuickItem* item : shown("playlistRow")) {
            if (item->property("playlistId").toString() == id) {
                return item;
            }
        }
        return nullptr;
    }
    // Looks for the name among the visible items and climbs from each to its ancestors until it
    // meets the scope. A null scope gives null, so a test that expects nothing inside a row should
    // know that the row is there.
    QQuickItem* inside(QQuickItem* scope, const QString& name) const
    {
        for (QQuickItem* item : shown(name)) {
            for (QQuickItem* up = item; up; up = up->parentItem()) {
                if (up == scope) {
                    return item;
                }
            }
        }
        return nullptr;
    }

    bool focusIn(QQuickItem* scope) const
    {
        // Climbs from the item that has the active focus, so the focus may be on the scope itself
        // or anywhere below it. A null scope or a window without focus gives false.
        for (QQuickItem* item = window()->activeFocusItem(); item; item = item->parentItem()) {
            if (item == scope) {
                return true;
            }
        }
        return false;
    }
    // Tabs forward until the focus is inside `scope`.
    bool tabTo(QQuickItem* scope)
    {
        // The focus is tested before a key is sent, so nothing is pressed when it is already
        // there. The limit of 40 ends the loop when the scope cannot be reached, and the result is
        // then false.
        for (int i = 0; i < 40 && !focusIn(scope); ++i) {
            QTest::keyClick(window(), Qt::Key_Tab);
        }
        return focusIn(scope);
    }
    // Moves with `key` until the focus is inside `scope`.
    bool arrowTo(QQuickItem* scope, Qt::Key key)
    {
        // Twelve steps are enough for the rows and chips of these pages, and they keep a focus
        // that is stuck from looping forever.
        for (int i = 0; i < 12 && !focusIn(scope); ++i) {
            QTest::keyClick(window(), key);
        }
        return focusIn(scope);
    }
    void click(QQuickItem* item) { tavrin::test::clickCentre(window(), item); }
    void type(const QString& field, const QString& text)
    {
        // Takes the name of the entry: "urlEntry" looks for the item "urlEntryInput" inside it.
        QQuickItem* input = one(field + "Input");
        // A failed check leaves this helper and not the test that called it; the test is still
        // reported as failed.
        QVERIFY2(input, qPrintable(field));
        // Scrolled into view first, where a viewer would click it.
        if (QQuickItem* scroller = one("playlistFormScroll")) {
            const auto* flickable = scroller;
            // Measured against the scrolled content, so the result does not depend on how far the
            // form is scrolled now. An input at 500 scrolls to 380, which leaves 120 above it; one
            // at 80 would give -40 and stays at 0.
            const qreal y = input->mapToItem(flickable->childItems().first(), QPointF()).y();
            scroller->setProperty("contentY", qMax(0.0, y - 120));
        }
        click(input);
        // Keys go to the item that has the focus, so typing earlier could end up in another field.
        QTRY_VERIFY(input->hasActiveFocus());
        // Over what the field held.
        QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
        // Each character is sent as the text of a key event without a key code, so signs such as
        // ":" and "/" arrive unchanged and need no keyboard layout.
        for (const QChar c : text) {
            QTest::sendKeyEvent(QTest::Click, window(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    QString text(const QString& name) const
    {
        QQuickItem* item = one(name);
        // A missing item gives a text that names it, so a comparison fails with a readable message
        // instead of following a null pointer.
        return item ? item->property("text").toString() : QStringLiteral("<none: %1>").arg(name);
    }
};

// The active playlist of these tests. Its row opens the edit page when clicked and offers no
// switch, in contrast to the inactive "Travel" that often stands beside it.
QJsonObject xtreamRecord()
{
    QJsonObject record = PlaylistsCloud::record("p1", "xtream", true, "Home");
    record.insert("serverUrl", "http://panel.example:8080");
    return record;
}

} // namespace

// Each test has its own window, router and fake cloud. What depends on an answer, a page change or
// an animation is awaited with the QTRY macros; plain checks follow where the result must already
// be there.
class TestPlaylistPages : public QObject {
    Q_OBJECT

private slots:
    void listShowsEveryPlaylistWithItsStats()
    {
        PagesWindow f;
        f.load({xtreamRecord(), PlaylistsCloud::record("p2", "m3u", false, "Travel")});
        // The answer counts live items and categories but gives only categories for films, which
        // is why the two chips expected below are worded differently.
        f.playlists.probeAnswer
            = QJsonObject{{"ok", true}, {"liveItemCount", 1200}, {"liveCategoryCount", 14}, {"vodCategoryCount", 9}};
        // Probed before the window is loaded, so the result is already in the holder when the page
        // is built.
        tavrin::test::await(f.cubit.probeCatalogAsync("p1"));
        QVERIFY(f.show("/settings/playlists"));

        QTRY_COMPARE(f.shown("playlistRow").size(), 2);
        QCOMPARE(f.inside(f.row("p1"), "playlistName")->property("text").toString(), QStringLiteral("Home"));
        QVERIFY(f.inside(f.row("p1"), "activeBadge"));
        QVERIFY(!f.inside(f.row("p2"), "activeBadge"));
        QStringList chips;
        // The label is the first child of a chip. Chips are collected over all rows, so the exact
        // list of two also shows that p2, which was not probed, has none.
        for (QQuickItem* chip : f.shown("playlistStatChip")) {
            chips.append(chip->childItems().first()->property("text").toString());
        }
        QCOMPARE(chips, (QStringList{"Live · 1200  ·  14 categories", "Movies · 9  ·  categories"}));
        QVERIFY(!f.one("pageEmpty"));
        QVERIFY(!f.one("pageError"));
    }

    void emptyAndErrorViewsLeadOn()
    {
        PagesWindow f;
        QVERIFY(f.show("/settings/playlists"));
        QTRY_VERIFY(f.one("pageEmpty"));

        // The error view's retry by keyboard loads (with the loading view) again.
        const auto refusal = FakeResponse::json(QJsonObject{{"message", "Request failed"}}, 500);
        f.cloud.on("GET", "/playlists", refusal);
        tavrin::test::await(f.cubit.loadAsync());
        QTRY_VERIFY(f.one("pageError"));
        QCOMPARE(f.text("statusText"), QStringLiteral("Request failed"));
        // Changed before the button is pressed, so the retry is the first load to get a list. The
        // row that appears proves that the button really loaded again.
        f.cloud.on("GET", "/playlists", FakeResponse::json(QJsonArray{xtreamRecord()}));
        QVERIFY(f.tabTo(f.one("statusAction")));
        QTest::keyClick(f.window(), Qt::Key_Return);
        QTRY_VERIFY(f.row("p1"));

        // The empty view's button opens the add page.
        f.playlists.playlists = {};
        // Replaces the fixed answer by one worked out at each request, so the list just emptied is
        // what the next load gets.
        f.cloud.on("GET", "/playlists", [&f](const auto&) { return FakeResponse::json(f.playlists.playlists); });
        tavrin::test::await(f.cubit.loadAsync());
        // The error and the empty view use the same name for their button. The list was showing in
        // between, so the one awaited here belongs to the empty view.
        QTRY_VERIFY(f.one("statusAction"));
        f.click(f.one("statusAction"));
        QTRY_COMPARE(f.router.location(), QStringLiteral("/settings/playlists/new"));
        QTRY_VERIFY(f.one("playlistFormScreen"));
    }

    void tappingARowEditsTheActiveAndSwitchesToAnother()
    {
        PagesWindow f;
        f.load({xtreamRecord(), PlaylistsCloud::record("p2", "m3u", false, "Travel")});
        QVERIFY(f.show("/settings/playlists"));
        QTRY_VERIFY(f.row("p2"));

        // The active row opens its edit page, prefilled, the stored password never shown.
        f.click(f.row("p1"));
        QTRY_COMPARE(f.router.location(), QStringLiteral("/settings/playlists/p1"));
        QTRY_VERIFY(f.one("playlistFormScreen"));
        // Awaited because the page can be there before its fields are filled.
        QTRY_COMPARE(f.text("nameEntryInput"), QStringLiteral("Home"));
        QCOMPARE(f.text("urlEntryInput"), QStringLiteral("http://panel.example:8080"));
        QCOMPARE(f.text("passwordEntryInput"), QString());
        // The hint is what tells the viewer that a password is stored; the text of the field stays
        // empty.
        QCOMPARE(f.one("passwordEntryInput")->property("placeholderText").toString(),
            QStringLiteral("•••••••• (leave blank to keep)"));
        QCOMPARE(f.text("playlistFormTitle"), QStringLiteral("Edit playlist"));
        f.router.pop();
        // The list must be back before the next click, and the row is looked up again rather than
        // kept from before the edit page.
        QTRY_VERIFY(f.row("p2"));

        // The same click on an inactive row activates the playlist instead of opening its form.
        f.click(f.row("p2"));
        QTRY_COMPARE(f.requests("POST", "/playlists/p2/activate"), 1);
        QTRY_VERIFY(f.shownNotices.contains(QStringLiteral("Switched to \"Travel\"")));
        QTRY_VERIFY(f.inside(f.row("p2"), "activeBadge"));
    }

    void rowMenuDeletesOnlyAfterConfirmation()
    {
        PagesWindow f;
        f.load({xtreamRecord(), PlaylistsCloud::record("p2", "m3u", false, "Travel")});
        QVERIFY(f.show("/settings/playlists"));
        QTRY_VERIFY(f.row("p2"));

        // Opens the row's menu by keyboard, picks Delete and waits for the question. It is run
        // twice, once for each answer, so it has to leave the dialog open.
        const auto openDelete = [&f] {
            QVERIFY(f.tabTo(f.inside(f.row("p2"), "playlistRowMenuButton")));
            QTest::keyClick(f.window(), Qt::Key_Return);
            QTRY_VERIFY(f.one("deleteMenuItem"));
            // Switch to this, Test connection, Reload, Edit, Delete.
            for (int i = 0; i < 5; ++i) {
                QTest::keyClick(f.window(), Qt::Key_Down);
            }
            QTest::keyClick(f.window(), Qt::Key_Return);
            QTRY_VERIFY(f.dialogs.isOpen());
        };

        openDelete();
        QCOMPARE(f.dialogs.title(), QStringLiteral("Delete \"Travel\"?"));
        QTest::keyClick(f.window(), Qt::Key_Escape);
        QTRY_VERIFY(!f.dialogs.isOpen());
        // Gives a request sent by mistake time to go out; without the pause, a count of 0 would
        // prove little.
        QTest::qWait(50);
        QCOMPARE(f.requests("DELETE", "/playlists/p2"), 0);

        openDelete();
        // A destructive question starts on Cancel; the confirm button is next.
        QTRY_VERIFY(f.focusIn(f.one("dialogCancel")));
        QTest::keyClick(f.window(), Qt::Key_Tab);
        QTest::keyClick(f.window(), Qt::Key_Return);
        QTRY_COMPARE(f.requests("DELETE", "/playlists/p2"), 1);
        QTRY_VERIFY(!f.row("p2"));
    }

    void rowMenuTestsTheSavedConnectionOnGreen()
    {
        PagesWindow f;
        f.load({xtreamRecord()});
        // The cloud says nothing beyond "ok", so the sentence in the notice has to come from the
        // app itself.
        f.cloud.on("POST", "/playlists/p1/test", FakeResponse::json(QJsonObject{{"ok", true}, {"message", ""}}));
        QVERIFY(f.show("/settings/playlists"));
        QTRY_VERIFY(f.row("p1"));

        f.click(f.inside(f.row("p1"), "playlistRowMenuButton"));
        QTRY_VERIFY(f.one("testMenuItem"));
        // The active row offers no switch.
        QVERIFY(!f.one("switchToMenuItem"));
        f.click(f.one("testMenuItem"));
        QTRY_COMPARE(f.requests("POST", "/playlists/p1/test"), 1);
        // The whole list is compared: the test gives one notice, with no other before it.
        QTRY_COMPARE(f.shownNotices, QStringList{"Connection OK"});
        QCOMPARE(f.shownTones, QList<NoticeTone>{NoticeTone::Success});
    }

    void autoRefreshDialogSavesTheChosenInterval()
    {
        PagesWindow f;
        f.load({xtreamRecord()});
        QVERIFY(f.show("/settings/playlists"));
        QTRY_VERIFY(f.row("p1"));

        QVERIFY(f.tabTo(f.one("catalogueOptionsButton")));
        QTest::keyClick(f.window(), Qt::Key_Return);
        QTRY_VERIFY(f.one("autoRefreshMenuItem"));
        QTest::keyClick(f.window(), Qt::Key_Down);
        QTest::keyClick(f.window(), Qt::Key_Down);
        QTest::keyClick(f.window(), Qt::Key_Return);
        QTRY_VERIFY(f.one("autoRefreshTitle"));

        QQuickItem* interval = f.one("autoRefreshInterval");
        QVERIFY(interval);
        // No interval has been chosen yet, so the box starts on its first entry, and the steps
        // below are counted from there.
        QCOMPARE(interval->property("displayText").toString(), QStringLiteral("Off"));
        QVERIFY(f.tabTo(interval));
        // Off, Every 12 hours, Daily, Every 2 days.
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(f.window(), Qt::Key_Down);
        }
        QCOMPARE(interval->property("displayText").toString(), QStringLiteral("Every 2 days"));
        QVERIFY(f.tabTo(f.one("autoRefreshSave")));
        QTest::keyClick(f.window(), Qt::Key_Return);

        QTRY_VERIFY(!f.one("autoRefreshTitle"));
        // The cloud is sent minutes: 2 days of 24 hours of 60 minutes are 2880.
        QTRY_COMPARE(f.lastBody("PATCH", "/users/me/settings").value("catalogAutoRefreshMinutes").toInt(), 2880);
        // Read without waiting: by the time the request has been seen, the holder must have the
        // new interval too.
        QCOMPARE(f.cubit.state().catalogAutoRefreshMinutes, 2880);
        QTRY_VERIFY(f.shownNotices.contains(
            QStringLiteral("Playlist auto-reload: Every 2 days (active playlist, while the app is open).")));
    }

    void formRefusesInvalidInputAndSendsTheExactBody()
    {
        PagesWindow f;
        f.load({xtreamRecord()});
        QVERIFY(f.show("/settings/playlists"));
        QTRY_VERIFY(f.row("p1"));
        // Pushed on top of the list, so the page that closes after the save uncovers it again.
        f.router.push("/settings/playlists/new");
        QTRY_VERIFY(f.one("playlistFormScreen"));
        QCOMPARE(f.text("playlistFormTitle"), QStringLiteral("Add playlist"));

        // Saving the untouched form must show both missing values at once and send nothing.
        QVERIFY(f.tabTo(f.one("saveButton")));
        QTest::keyClick(f.window(), Qt::Key_Return);
        QTRY_COMPARE(f.text("nameEntryError"), QStringLiteral("Please name this playlist"));
        QCOMPARE(f.text("urlEntryError"), QStringLiteral("Please enter a URL"));
        QCOMPARE(f.requests("POST", "/playlists"), 0);

        f.type("nameEntry", " Films ");
        // M3U: the credential fields go away.
        QList<QQuickItem*> segments = f.shown("sourceTypeSegment");
        // One segment for each source type. The M3U one is in the middle, so index 1 is clicked.
        QCOMPARE(segments.size(), 3);
        f.click(segments.at(1));
        QTRY_VERIFY(!f.one("usernameEntry"));
        f.type("urlEntry", "ftp://list.example/a.m3u");
        f.type("epgEntry", "https://guide.example/epg.xml");
        QVERIFY(f.tabTo(f.one("saveButton")));
        QTest::keyClick(f.window(), Qt::Key_Return);
        // The second attempt fails on the scheme alone. The name typed since then is valid, so its
        // error must be gone.
        QTRY_COMPARE(f.text("urlEntryError"), QStringLiteral("Must start with http:// or https://"));
        QVERIFY(!f.one("nameEntryError"));

        // Typed over the refused address, with a blank at the end that must not reach the cloud.
        f.type("urlEntry", "https://list.example/a.m3u ");
        // Save by keyboard this time.
        QVERIFY(f.tabTo(f.one("saveButton")));
        QTest::keyClick(f.window(), Qt::Key_Return);

        QTRY_COMPARE(f.requests("POST", "/playlists"), 1);
        // Credentials are missing because the type is M3U, User-Agent and referer because they
        // were left empty. The name has lost its outer blanks, and "activate" is the default of an
        // add page.
        QCOMPARE(f.lastBody("POST", "/playlists"),
            (QJsonObject{{"name", "Films"}, {"sourceType", "m3u"}, {"serverUrl", "https://list.example/a.m3u"},
                {"epgUrl", "https://guide.example/epg.xml"}, {"activate", true}}));
        QTRY_COMPARE(f.router.location(), QStringLiteral("/settings/playlists"));
    }

    void tvRemoteReachesEveryRowAction()
    {
        // Chooses the TV layout, where the actions are chips on the page and in the rows instead
        // of buttons and menus.
        PagesWindow f(true);
        f.load({xtreamRecord(), PlaylistsCloud::record("p2", "m3u", false, "Travel")});
        QVERIFY(f.show("/settings/playlists", {1920, 1080}));
        QTRY_VERIFY(f.row("p1"));

        // Opened straight at its address, the shell's tab bar holds the focus; Down hands
        // it to the page's toolbar, whose first chip adds. No app bar actions, no row menus.
        QTest::keyClick(f.window(), Qt::Key_Down);
        QTRY_VERIFY(f.focusIn(f.one("playlistsScreen")));
        // Left is pressed until the first chip has the focus, so it does not matter on which chip
        // Down arrived.
        QVERIFY(f.arrowTo(f.one("addPlaylistChip"), Qt::Key_Left));
        QVERIFY(!f.one("addPlaylistButton"));
        QVERIFY(f.shown("playlistRowMenuButton").isEmpty());
        // The active playlist has nothing to switch to, so just the other row has this chip.
        QVERIFY(!f.inside(f.row("p1"), "switchToChip"));
        QVERIFY(f.inside(f.row("p2"), "switchToChip"));

        // Down to the first row's chips, right to its reload chip.
        f.cloud.clearRequests();
        // Keeps the import unanswered, so the state while it runs can be looked at for as long as
        // needed. The star stands for the playlist's id.
        f.cloud.hold("POST", "/playlists/*/refresh-catalog");
        QVERIFY(f.arrowTo(f.inside(f.row("p1"), "testChip"), Qt::Key_Down));
        // A single press: the reload chip must be the direct neighbour of the test chip.
        QTest::keyClick(f.window(), Qt::Key_Right);
        QVERIFY(f.focusIn(f.inside(f.row("p1"), "reloadCatalogChip")));
        QTest::keyClick(f.window(), Qt::Key_Return);

        // While the import runs the chip spins and the page shows how long it has run.
        QTRY_COMPARE(f.cloud.heldCount(), 1);
        QTRY_VERIFY(f.one("catalogWorkProgress"));
        QTRY_COMPARE(f.inside(f.row("p1"), "reloadCatalogChip")->property("loading").toBool(), true);
        // The counter has to advance to its first second, so this wait takes about that long and
        // needs the request to be still held.
        QTRY_VERIFY(f.text("loadingStatusLine").endsWith("1s"));
        // Lets the import finish. The probe that refreshes the row's numbers may start only now,
        // as the order below shows.
        f.cloud.answerAllHeld(FakeResponse::json(f.playlists.refreshAnswer));
        QTRY_COMPARE(f.requests("POST", "/playlists/p1/probe-catalog"), 1);
        QStringList order;
        // Requests outside this playlist's own path, such as a reload of the list, are left out.
        // The "?" is always added, so a request without a query ends in it.
        for (const auto& request : f.cloud.requests()) {
            if (request.apiPath.startsWith("/playlists/p1/")) {
                order.append(request.apiPath + "?" + request.query.toString());
            }
        }
        QCOMPARE(order, (QStringList{"/playlists/p1/refresh-catalog?force=1", "/playlists/p1/probe-catalog?"}));
        QTRY_VERIFY(!f.one("catalogWorkProgress"));

        // Down to the other row: its switch chip activates it. The chip goes with the
        // switch, and the focus stays on a control of the page.
        QVERIFY(f.arrowTo(f.inside(f.row("p2"), "switchToChip"), Qt::Key_Down));
        QTest::keyClick(f.window(), Qt::Key_Return);
        QTRY_COMPARE(f.requests("POST", "/playlists/p2/activate"), 1);
        // The focus was on the chip that disappears here, which makes this the moment when it
        // could be lost.
        QTRY_VERIFY(!f.inside(f.row("p2"), "switchToChip"));
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(f.window());
    }

    void tvAutoRefreshDialogUsesRadioRows()
    {
        PagesWindow f(true);
        f.load({xtreamRecord()});
        QVERIFY(f.show("/settings/playlists", {1920, 1080}));
        QTest::keyClick(f.window(), Qt::Key_Down);
        QTRY_VERIFY(f.focusIn(f.one("playlistsScreen")));
        QVERIFY(f.arrowTo(f.one("addPlaylistChip"), Qt::Key_Left));

        QVERIFY(f.arrowTo(f.one("autoRefreshChip"), Qt::Key_Right));
        QTest::keyClick(f.window(), Qt::Key_Return);
        QTRY_VERIFY(f.one("autoRefreshTitle"));
        const QList<QQuickItem*> rows = f.shown("autoRefreshChoice");
        // One row for each interval, in place of the selection box that the other layout uses.
        QCOMPARE(rows.size(), 5);
        QVERIFY(!f.one("autoRefreshInterval"));
        // The row of the interval in force (Off) has the focus; two down is "Daily".
        QTRY_VERIFY(f.focusIn(rows.at(0)));
        QTest::keyClick(f.window(), Qt::Key_Down);
        QTest::keyClick(f.window(), Qt::Key_Down);
        QVERIFY(f.focusIn(rows.at(2)));
        // Return marks the row but does not save: the dialog stays open until its Save button is
        // pressed.
        QTest::keyClick(f.window(), Qt::Key_Return);
        QTRY_VERIFY(rows.at(2)->property("selected").toBool());
        QVERIFY(f.arrowTo(f.one("autoRefreshSave"), Qt::Key_Down));
        QTest::keyClick(f.window(), Qt::Key_Return);
        // "Daily" is sent as 24 times 60, which is 1440 minutes.
        QTRY_COMPARE(f.lastBody("PATCH", "/users/me/settings").value("catalogAutoRefreshMinutes").toInt(), 1440);
        QTRY_VERIFY(!f.one("autoRefreshTitle"));
        // The focus is back on the chip that opened the dialog.
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(f.window());
        QVERIFY(f.focusIn(f.one("autoRefreshChip")));
    }

    // With only a remote the focus lands on a control after every dialog: back on the
    // delete chip when the question is refused, on the row left when it was deleted.
    void tvDeleteDialogLeavesTheFocusOnAControl()
    {
        PagesWindow f(true);
        f.load({xtreamRecord(), PlaylistsCloud::record("p2", "m3u", false, "Travel")});
        QVERIFY(f.show("/settings/playlists", {1920, 1080}));
        QTRY_VERIFY(f.row("p2"));
        QTest::keyClick(f.window(), Qt::Key_Down);
        QTRY_VERIFY(f.focusIn(f.one("playlistsScreen")));
        // Kept across the cancelled question, since the row stays and the focus must return to
        // this very chip. After the deletion the pointer is not used again.
        QQuickItem* deleteChip = f.inside(f.row("p2"), "deleteChip");
        // Down first reaches the row, on whichever of its chips, and Right then moves along to the
        // delete chip.
        QVERIFY(f.arrowTo(f.row("p2"), Qt::Key_Down));
        QVERIFY(f.arrowTo(deleteChip, Qt::Key_Right));

        QTest::keyClick(f.window(), Qt::Key_Return);
        QTRY_VERIFY(f.focusIn(f.one("dialogCancel")));
        QTest::keyClick(f.window(), Qt::Key_Escape);
        QTRY_VERIFY(!f.dialogs.isOpen());
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(f.window());
        QVERIFY(f.focusIn(deleteChip));

        QTest::keyClick(f.window(), Qt::Key_Return);
        QTRY_VERIFY(f.focusIn(f.one("dialogCancel")));
        // The confirm button is to the right of Cancel, so the remote reaches it without a Tab
        // key.
        QVERIFY(f.arrowTo(f.one("dialogConfirm"), Qt::Key_Right));
        QTest::keyClick(f.window(), Qt::Key_Return);
        QTRY_COMPARE(f.requests("DELETE", "/playlists/p2"), 1);
        QTRY_VERIFY(!f.row("p2"));
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(f.window());
        // The chip and its row are gone, and p1 is the only row left to take the focus.
        QVERIFY(f.focusIn(f.row("p1")));
    }

    void tvFormMovesBetweenFieldsWithTheArrows()
    {
        PagesWindow f(true);
        f.load({xtreamRecord()});
        QVERIFY(f.show("/settings/playlists", {1920, 1080}));
        f.router.push("/settings/playlists/new");
        QTRY_VERIFY(f.one("playlistFormScreen"));
        // The name field has the focus as soon as the page opens, so a remote can start from
        // there.
        QTRY_VERIFY(f.focusIn(f.one("nameEntry")));
        // Down to the segment below the field's middle (M3U), left to Xtream and back.
        QTest::keyClick(f.window(), Qt::Key_Down);
        const QList<QQuickItem*> segments = f.shown("sourceTypeSegment");
        QVERIFY(f.focusIn(segments.at(1)));
        QTest::keyClick(f.window(), Qt::Key_Left);
        QVERIFY(f.focusIn(segments.at(0)));
        QTest::keyClick(f.window(), Qt::Key_Right);
        // Return chooses M3U and takes the credential fields away. The next Down must therefore go
        // from the segments straight to the address.
        QTest::keyClick(f.window(), Qt::Key_Return);
        QTRY_VERIFY(!f.one("usernameEntry"));
        QTest::keyClick(f.window(), Qt::Key_Down);
        QVERIFY(f.focusIn(f.one("urlEntry")));

        // Back on the list the remote still has a control to move from.
        f.router.pop();
        QTRY_VERIFY(f.one("playlistsScreen"));
        QTRY_VERIFY(f.focusIn(f.one("playlistsScreen")));
        // The focus returns to the page above its rows, and one Down must be enough to reach the
        // first of them.
        QTest::keyClick(f.window(), Qt::Key_Down);
        QVERIFY(f.focusIn(f.row("p1")));
    }
};

// Needs a GUI application for the real window and its mouse and key events, unlike the tests of
// the controller and the rules.
QTEST_MAIN(TestPlaylistPages)
#include "tst_playlist_pages.moc"
