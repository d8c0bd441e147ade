// The home page in the running app over the fake cloud: its rails, its cards' ways
// out, removal from continue watching, the error view, the workspace form, remote keys
// in the TV layout, and pictures of it in the three layouts and both languages.

#include "core/content/catalog_refresh_notifier.h"
#include "core/router/app_router.h"
#include "features/home/presentation/home_experience_cubit.h"
#include "support/app_window.h"
#include "support/gallery_window.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

using namespace tavrin::test;
using namespace Qt::StringLiterals;

namespace {

QJsonArray titles(const QString& prefix, int count)
{
    QJsonArray list;
    for (int i = 1; i <= count; ++i) {
        list.append(QJsonObject{{u"id"_s, prefix + QString::number(i)},
            {u"name"_s, u"Title "_s + prefix.toUpper() + QString::number(i)}, {u"year"_s, 2000 + i}});
    }
    return list;
}

QJsonObject dataOf(const QJsonValue& value)
{
    return QJsonObject{{u"data"_s, value}};
}

// A signed-in viewer whose catalogue has movies (the first id needs encoding), series and
// channels, and who is halfway through the first movie.
void answerHome(AppWindow& app, int perList = 4)
{
    app.storeSignedIn(false);
    app.cloud.on("GET", u"/playlists"_s, FakeResponse::json(QJsonArray{}));
    QJsonArray movies = titles(u"m"_s, perList);
    if (!movies.isEmpty()) {
        QJsonObject first = movies.first().toObject();
        first.insert(u"id"_s, u"m/1"_s);
        movies.replace(0, first);
    }
    app.cloud.on("GET", u"/movies"_s, FakeResponse::json(dataOf(movies)));
    app.cloud.on("GET", u"/series"_s, FakeResponse::json(dataOf(titles(u"s"_s, perList))));
    app.cloud.on("GET", u"/channels"_s, FakeResponse::json(dataOf(titles(u"c"_s, perList))));
    const QJsonArray rows = perList > 1
        ? QJsonArray{QJsonObject{{u"contentId"_s, u"m2"_s}, {u"contentType"_s, u"movie"_s}, {u"positionSeconds"_s, 600},
            {u"durationSeconds"_s, 1200}}}
        : QJsonArray{};
    app.cloud.on("GET", u"/profiles/*/continue-watching"_s, FakeResponse::json(dataOf(rows)));
    app.cloud.on("GET", u"/profiles/*/history"_s, FakeResponse::json(dataOf(QJsonArray{})));
    app.cloud.on("DELETE", u"/profiles/*/progress/*"_s, FakeResponse::json(QJsonObject{}));
    app.cloud.on("GET", u"/movies/*"_s, [](const RecordedRequest& request) {
        const QString id = request.apiPath.section(u'/', -1);
        return FakeResponse::json(QJsonObject{{u"id"_s, id}, {u"name"_s, u"Title "_s + id}});
    });
}

int railCount(AppWindow& app, const char* rail)
{
    QQuickItem* item = app.shown(QString::fromLatin1(rail));
    return item && item->isVisible() ? item->property("count").toInt() : 0;
}

QString focusName(AppWindow& app)
{
    QString chain;
    for (QQuickItem* item = app.window()->activeFocusItem(); item; item = item->parentItem()) {
        chain += QString::fromLatin1(item->metaObject()->className()) + u':' + item->objectName() + u" < "_s;
    }
    return chain;
}

// The items under `root` in the visual tree (a repeater's rows are not QObject children).
QQuickItem* descendantNamed(QQuickItem* root, const QString& name)
{
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name) {
            return child;
        }
        if (QQuickItem* found = descendantNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// The shown item of that name under `root` (a control may leave a hidden twin beside it).
QQuickItem* shownDescendant(QQuickItem* root, const QString& name)
{
    for (QQuickItem* child : root->childItems()) {
        if (!child->isVisible()) {
            continue;
        }
        if (child->objectName() == name) {
            return child;
        }
        if (QQuickItem* found = shownDescendant(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// The rows of a workspace section a viewer sees (closed sections show none).
int shownRows(QQuickItem* item)
{
    int rows = 0;
    for (QQuickItem* child : item->childItems()) {
        rows += child->objectName().startsWith(u"workspaceRow_"_s) && child->isVisible() ? 1 : shownRows(child);
    }
    return rows;
}

int shownRows(AppWindow& app, const QString& section)
{
    QQuickItem* item = app.shown(section);
    return item ? shownRows(item) : -1;
}

bool startHome(AppWindow& app, QSize size, const QString& language = u"en"_s, bool tv = false)
{
    return app.start(size, language, tv) && QTest::qWaitFor([&] { return app.location() == u"/home"_s; }, 10000)
        && QTest::qWaitFor([&] { return railCount(app, "moviesRail") > 0; }, 10000);
}

} // namespace

class HomeScreenTest : public QObject {
    Q_OBJECT

private slots:
    void railsAreFilledAndACardOpensItsMovie()
    {
        AppWindow app;
        answerHome(app);
        // Tall enough for every rail to be on screen.
        QVERIFY(startHome(app, {1280, 1600}));
        QCOMPARE(railCount(app, "moviesRail"), 4);
        QCOMPARE(railCount(app, "seriesRail"), 4);
        QCOMPARE(railCount(app, "channelsRail"), 4);
        QTRY_COMPARE(railCount(app, "continueWatchingRail"), 1);
        QVERIFY(!app.shown(u"emptyCatalogueCallout"_s));
        const auto moviesRequest = app.cloud.requestsTo("GET", u"/movies"_s).constFirst();
        QCOMPARE(moviesRequest.query.queryItemValue(u"limit"_s), u"15"_s);

        QQuickItem* firstCard = nullptr;
        QTRY_VERIFY((firstCard = app.shown(u"movieCard_m/1"_s)));
        app.click(firstCard);
        QTRY_COMPARE(app.location(), u"/movies/m%2F1"_s);
    }

    void removingAContinueWatchingRowUpdatesTheRail()
    {
        AppWindow app;
        answerHome(app);
        // Tall enough for every rail to be on screen.
        QVERIFY(startHome(app, {1280, 1600}));
        QTRY_COMPARE(railCount(app, "continueWatchingRail"), 1);
        QQuickItem* card = nullptr;
        QTRY_VERIFY((card = app.shown(u"continueCard_m2"_s)));
        QMetaObject::invokeMethod(card, "longPressed");
        QTRY_VERIFY(app.shown(u"dialogConfirm"_s));
        app.click(app.shown(u"dialogConfirm"_s));
        QTRY_COMPARE(app.cloud.count("DELETE", u"/profiles/profile-1/progress/m2"_s), 1);
        QTRY_COMPARE(railCount(app, "continueWatchingRail"), 0);
        QCOMPARE(railCount(app, "moviesRail"), 4);
    }

    void anEmptyCatalogueOffersThePlaylists()
    {
        AppWindow app;
        answerHome(app, 0);
        QVERIFY(app.start({390, 844}));
        QTRY_VERIFY(app.shown(u"emptyCatalogueCallout"_s));
        QCOMPARE(railCount(app, "moviesRail"), 0);
    }

    void tvRemoteWalksTheRails()
    {
        AppWindow app;
        answerHome(app);
        QVERIFY(startHome(app, {1920, 1080}, u"en"_s, true));
        // The shell starts on its tab bar; Down enters the first rail.
        QTRY_VERIFY2(
            app.shown(u"tvTabBar"_s)->isAncestorOf(app.window()->activeFocusItem()), qPrintable(focusName(app)));
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(app.window());
        app.key(Qt::Key_Down);
        QTRY_VERIFY2(app.shown(u"continueWatchingRail"_s)->isAncestorOf(app.window()->activeFocusItem()),
            qPrintable(focusName(app)));
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(app.window());

        // Down to the movies, Right along them, Enter opens the second.
        app.key(Qt::Key_Down);
        QTRY_VERIFY(app.shown(u"moviesRail"_s)->isAncestorOf(app.window()->activeFocusItem()));
        app.key(Qt::Key_Right);
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(app.window());
        app.key(Qt::Key_Return);
        QTRY_COMPARE(app.location(), u"/movies/m2"_s);
    }

    // A focused card grows from its top; it stays clear of the next rail's title.
    void aFocusedCardLeavesTheNextRailsTitleClear_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("tv");
        // Tall enough for every rail to be on screen.
        QTest::newRow("wide") << QSize(1280, 1600) << false;
        QTest::newRow("tv") << QSize(1920, 1600) << true;
    }

    void aFocusedCardLeavesTheNextRailsTitleClear()
    {
        QFETCH(QSize, size);
        QFETCH(bool, tv);
        AppWindow app;
        answerHome(app);
        QVERIFY(startHome(app, size, u"en"_s, tv));
        QQuickItem* card = nullptr;
        QTRY_VERIFY((card = app.shown(u"movieCard_m/1"_s)));
        card->forceActiveFocus(Qt::TabFocusReason);
        QQuickItem* frame = descendantNamed(card, u"focusFrame"_s);
        QVERIFY(frame);
        QTRY_VERIFY(frame->scale() > 1.05);
        QQuickItem* nextTitle = descendantNamed(app.shown(u"seriesRail"_s), u"railTitle"_s);
        QVERIFY(nextTitle);
        // The gold frame stands 3 px outside the card.
        const qreal cardBottom = frame->mapToScene(QPointF(0, frame->height())).y() + 3;
        QVERIFY2(cardBottom <= nextTitle->mapToScene(QPointF(0, 0)).y(),
            qPrintable(u"card ends at %1, the title starts at %2"_s.arg(cardBottom)
                           .arg(nextTitle->mapToScene(QPointF(0, 0)).y())));
    }

    // A catalogue reload run from the playlists page ends on home; the remote's focus
    // must land on a control there.
    void catalogueReloadEndingOnHomeKeepsTheFocus()
    {
        AppWindow app;
        answerHome(app);
        QVERIFY(startHome(app, {1920, 1080}, u"en"_s, true));
        app.router().go(u"/settings/playlists"_s);
        QTRY_COMPARE(app.location(), u"/settings/playlists"_s);
        app.root().offers().catalogRefreshNotifier->notifyCatalogReloaded();
        app.router().go(u"/home"_s);
        QTRY_COMPARE(app.location(), u"/home"_s);
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(app.window());
        QTRY_VERIFY(app.cloud.count("GET", u"/movies"_s) >= 2);
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(app.window());
    }

    // The layout switch of the narrow top bar shows the same data as lists, without
    // loading it again: the movies list takes all 15 movies, live TV and series 14, and
    // series starts closed.
    void workspaceFormListsTheCatalogue()
    {
        AppWindow app;
        answerHome(app, 15);
        // Narrow, and tall enough for the first movie row to be on screen.
        QVERIFY(startHome(app, {390, 2800}));
        const int moviesRequests = app.cloud.count("GET", u"/movies"_s);
        QQuickItem* toggle = nullptr;
        QTRY_VERIFY((toggle = app.shown(u"homeLayoutToggle"_s)));
        app.click(toggle);
        QTRY_VERIFY(app.shown(u"workspaceMoviesSection"_s));
        QVERIFY(!app.shown(u"moviesRail"_s));
        QVERIFY(app.shown(u"workspaceShortcuts"_s));
        QTRY_COMPARE(shownRows(app, u"workspaceMoviesSection"_s), 15);
        QCOMPARE(shownRows(app, u"workspaceLiveSection"_s), 14);
        QCOMPARE(shownRows(app, u"workspaceSeriesSection"_s), 0);
        QCOMPARE(app.cloud.count("GET", u"/movies"_s), moviesRequests);
        QVERIFY(app.root().homeExperienceCubit().workspace());

        QQuickItem* row = app.shown(u"workspaceRow_m/1"_s);
        QVERIFY(row);
        app.click(row);
        QTRY_COMPARE(app.location(), u"/movies/m%2F1"_s);
        app.router().pop();
        QTRY_COMPARE(app.location(), u"/home"_s);
        QTRY_VERIFY((toggle = app.shown(u"homeLayoutToggle"_s)));
        app.click(toggle);
        QTRY_VERIFY(app.shown(u"moviesRail"_s));
        QVERIFY(!app.shown(u"workspaceMoviesSection"_s));
    }

    // An empty catalogue leaves the workspace's three lists as cards with an "Open".
    void emptyWorkspaceSectionsOfferTheirPages()
    {
        AppWindow app;
        answerHome(app, 0);
        // Wide: no shortcuts card; tall enough for the three cards.
        QVERIFY(app.start({1280, 1200}));
        QTRY_VERIFY(app.shown(u"emptyCatalogueCallout"_s));
        app.root().homeExperienceCubit().toggle();
        QTRY_VERIFY(app.shown(u"workspaceSeriesSection"_s));
        QVERIFY(!app.shown(u"emptyCatalogueCallout"_s));
        QVERIFY(!app.shown(u"workspaceShortcuts"_s));
        QQuickItem* open = descendantNamed(app.shown(u"workspaceSeriesSection"_s), u"workspaceSeeAll"_s);
        QVERIFY(open && open->isVisible());
        app.click(open);
        QTRY_COMPARE(app.location(), u"/series"_s);
    }

    // In the TV browse form the page shows its top again once the viewer is back on the
    // tab bar, however far down the rails the focus had gone.
    void tvBrowseShowsItsTopWhenTheTabBarTakesTheFocus()
    {
        AppWindow app;
        answerHome(app, 8);
        QVERIFY(startHome(app, {1920, 1080}, u"en"_s, true));
        QTRY_VERIFY(app.shown(u"tvTabBar"_s)->isAncestorOf(app.window()->activeFocusItem()));
        for (const char* rail : {"continueWatchingRail", "moviesRail", "seriesRail", "channelsRail"}) {
            app.key(Qt::Key_Down);
            QTRY_VERIFY2(app.shown(QString::fromLatin1(rail))->isAncestorOf(app.window()->activeFocusItem()),
                qPrintable(focusName(app)));
        }
        QQuickItem* scroll = app.shown(u"homeScroll"_s);
        QTRY_VERIFY(scroll->property("contentY").toReal() > 0);
        QMetaObject::invokeMethod(app.shown(u"shellTabFocus"_s), "focusTabBar");
        QTRY_VERIFY(app.shown(u"tvTabBar"_s)->isAncestorOf(app.window()->activeFocusItem()));
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(app.window());
        QTRY_COMPARE(scroll->property("contentY").toReal(), scroll->property("originY").toReal());
    }

    void tvWorkspaceStartsOnAControl()
    {
        AppWindow app;
        answerHome(app);
        QVERIFY(startHome(app, {1920, 1080}, u"en"_s, true));
        app.root().homeExperienceCubit().toggle();
        QTRY_VERIFY(app.shown(u"workspaceShortcuts"_s));
        app.key(Qt::Key_Down);
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(app.window());
        QTRY_VERIFY2(
            !app.shown(u"tvTabBar"_s)->isAncestorOf(app.window()->activeFocusItem()), qPrintable(focusName(app)));
    }

    void historyListsAndRemovesTitles()
    {
        AppWindow app;
        answerHome(app);
        auto history = std::make_shared<QJsonArray>(QJsonArray{
            QJsonObject{{u"contentId"_s, u"m3"_s}, {u"contentType"_s, u"movie"_s}},
        });
        app.cloud.on("GET", u"/profiles/*/history"_s,
            [history](const RecordedRequest&) { return FakeResponse::json(dataOf(*history)); });
        app.cloud.on("DELETE", u"/profiles/*/history/*"_s, [history](const RecordedRequest&) {
            *history = QJsonArray{};
            return FakeResponse::json(QJsonObject{});
        });
        QVERIFY(startHome(app, {1280, 800}));
        app.router().go(u"/favorites/history"_s);
        QTRY_COMPARE(app.location(), u"/favorites/history"_s);
        // The recent movie, then the one only in continue watching.
        QTRY_COMPARE(railCount(app, "historyMoviesRail"), 2);
        QCOMPARE(railCount(app, "historyContinueRail"), 1);

        QQuickItem* movie = nullptr;
        QTRY_VERIFY((movie = app.shown(u"historyMovie_m3"_s)));
        QMetaObject::invokeMethod(movie, "longPressed");
        QTRY_VERIFY(app.shown(u"dialogConfirm"_s));
        app.click(app.shown(u"dialogConfirm"_s));
        QTRY_COMPARE(app.cloud.count("DELETE", u"/profiles/profile-1/history/m3"_s), 1);
        QTRY_COMPARE(railCount(app, "historyMoviesRail"), 1);
    }

    // The phone's app bar carries the account buttons, and they lead where they say;
    // the desktop's top navigation and the TV tab bar offer them instead.
    void historyAppBarOffersTheAccountActions_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("tv");
        QTest::addColumn<bool>("offered");
        QTest::newRow("phone") << QSize(390, 844) << false << true;
        QTest::newRow("wide") << QSize(1280, 800) << false << false;
        QTest::newRow("tv") << QSize(1920, 1080) << true << false;
    }

    void historyAppBarOffersTheAccountActions()
    {
        QFETCH(QSize, size);
        QFETCH(bool, tv);
        QFETCH(bool, offered);
        AppWindow app;
        answerHome(app);
        QVERIFY(startHome(app, size, u"en"_s, tv));
        app.router().go(u"/favorites/history"_s);
        QTRY_COMPARE(railCount(app, "historyContinueRail"), 1);
        QQuickItem* page = app.shown(u"historyScreen"_s);
        QVERIFY(page);
        const auto shownIn = [page](const QString& name) { return shownDescendant(page, name); };
        QCOMPARE(shownIn(u"historyTitle"_s) != nullptr, !tv);
        QCOMPARE(shownIn(u"settingsButton"_s) != nullptr, offered);
        QCOMPARE(shownIn(u"switchProfileButton"_s) != nullptr, offered);
        if (!offered) {
            return;
        }

        app.click(shownIn(u"settingsButton"_s));
        QTRY_COMPARE(app.location(), u"/settings"_s);
        app.router().pop();
        QTRY_COMPARE(app.location(), u"/favorites/history"_s);
        QTRY_VERIFY(shownIn(u"switchProfileButton"_s));
        app.click(shownIn(u"switchProfileButton"_s));
        QTRY_VERIFY(app.shown(u"dialogConfirm"_s));
        app.click(app.shown(u"dialogConfirm"_s));
        QTRY_COMPARE_WITH_TIMEOUT(app.location(), u"/profiles"_s, 10000);
    }

    void gallery_data()
    {
        QTest::addColumn<GalleryTier>("tier");
        QTest::addColumn<QString>("language");
        // Both forms of home, then history.
        for (GalleryTier tier : {GalleryTier::Phone, GalleryTier::Wide, GalleryTier::Tv}) {
            for (const char* language : {"en", "ar"}) {
                QTest::addRow("%s-%s", qPrintable(GalleryWindow::nameOf(tier)), language)
                    << tier << QString::fromLatin1(language);
            }
        }
    }

    void gallery()
    {
        QFETCH(GalleryTier, tier);
        QFETCH(QString, language);
        AppWindow app;
        answerHome(app, 8);
        QVERIFY(startHome(app, GalleryWindow::sizeOf(tier), language, tier == GalleryTier::Tv));
        QTRY_COMPARE(railCount(app, "continueWatchingRail"), 1);
        QVERIFY(QFileInfo(app.capture(u"home"_s, GalleryWindow::nameOf(tier), language)).size() > 0);
        app.root().homeExperienceCubit().toggle();
        QTRY_VERIFY(app.shown(u"workspaceMoviesSection"_s));
        QVERIFY(QFileInfo(app.capture(u"home-workspace"_s, GalleryWindow::nameOf(tier), language)).size() > 0);
        app.router().go(u"/favorites/history"_s);
        QTRY_COMPARE(railCount(app, "historyContinueRail"), 1);
        QVERIFY(QFileInfo(app.capture(u"history"_s, GalleryWindow::nameOf(tier), language)).size() > 0);
    }
}; // namespace

QTEST_MAIN(HomeScreenTest)
#include "tst_home_screen.moc"
