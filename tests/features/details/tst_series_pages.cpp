// The series, season and episode pages in the app, offscreen with real keys and clicks:
// from a series to a season's episodes and on to an episode; the TV body's season
// picker by remote; the series' metadata fix from the series and episode pages, by
// pointer and by remote; and each page in the three layouts and both languages, written as
// PNGs under <build>/screenshots.

#include "core/router/app_router.h"
#include "series_pages_app.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace tavrin::test;

namespace {

// Drives the app against the fake series cloud by route, click and remote key, and waits after
// each step for the item, focus or location that the next step relies on. One answer for
// /series/s1 holds the seasons with their episodes, so a single changed answer renews the series
// and the episode page alike. Lookups go by item name and yield false while an item is missing,
// which lets QTRY macros poll them. The gallery repeats the opening of three pages for each layout
// and language.
bool showsTitle(AppWindow& app, const QString& title)
{
    QQuickItem* hero = app.shown(u"heroTitle"_s);
    return hero && hero->isVisible() && hero->property("text").toString() == title;
}

// Starts the app over the series' cloud in the TV layout and opens `location`.
bool openOnTv(AppWindow& app, const QString& location)
{
    answerSeries(app);
    // QVERIFY can't be used here, as it expands to a plain return and this function returns a
    // bool. The caller verifies the result instead.
    if (!app.start({1920, 1080}, u"en"_s, true)) {
        return false;
    }
    app.router().push(location);
    return true;
}

// Whether the remote's focus is on the shown item of that name or inside it.
bool focusIsWithin(AppWindow& app, const QString& name)
{
    QQuickItem* item = app.shown(name);
    QQuickItem* focused = app.fixture().focusedItem();
    // isAncestorOf() doesn't count an item as its own ancestor, so the item itself is compared
    // separately. A missing item or no focus gives false.
    return item && focused && (item == focused || item->isAncestorOf(focused));
}

// After a saved fix the cloud serves the series under the chosen match's name, its
// started episode renamed with it.
void renameAfterTheOverride(AppWindow& app)
{
    app.cloud.on("GET", u"/tmdb/search"_s,
        FakeResponse::json(QJsonObject{{u"success"_s, true},
            {u"data"_s, QJsonArray{QJsonObject{{u"tmdbId"_s, 1399}, {u"title"_s, u"Show Remastered"_s}}}}}));
    // The series' answer is replaced when the POST arrives, not when this helper runs, so a page
    // opened before the save still gets the old names.
    app.cloud.on("POST", u"/tmdb/artwork/user-override"_s, [&app](const RecordedRequest&) {
        // Episode e3 is season 2, episode 1, the one that the episode page's route leads to.
        QJsonObject finale = episodeJson(u"e3"_s, 2, 1);
        finale.insert(u"name"_s, u"Lantern Night"_s);
        QJsonObject show = showJson({seasonJson(1, {episodeJson(u"e1"_s, 1, 1), episodeJson(u"e2"_s, 1, 2)}),
            seasonJson(2, {finale}, u"Finale"_s)});
        show.insert(u"name"_s, u"Show Remastered"_s);
        app.cloud.on("GET", u"/series/s1"_s, FakeResponse::json(show));
        return FakeResponse::json(QJsonObject{{u"success"_s, true}});
    });
}

} // namespace

class TestSeriesPages : public QObject {
    Q_OBJECT

private slots:
    void fromASeriesToAnEpisode()
    {
        AppWindow app;
        answerSeries(app);
        QVERIFY(app.start({1280, 1600}));
        app.router().push(u"/series/s1"_s);

        QQuickItem* season = nullptr;
        // The assignment inside the macro is intended: it polls until the card exists and keeps
        // the pointer for the click. The extra parentheses mark it as deliberate.
        QTRY_VERIFY((season = app.shown(u"seasonCard_2"_s)));
        app.click(season);
        QTRY_COMPARE(app.location(), u"/series/s1/season/2"_s);

        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = app.shown(u"episodeListRow_e3"_s)));
        QTRY_VERIFY(app.shown(u"episodeProgressBar"_s));
        app.click(row);
        // The route names the episode by its number within the season, so e3 becomes episode 1 of
        // season 2.
        QTRY_COMPARE(app.location(), u"/series/s1/season/2/episode/1"_s);
        QTRY_VERIFY(app.shown(u"episodeDetailsScreen"_s));
        QVERIFY(!app.shown(u"episodeNotFound"_s));
    }

    void tvSeasonPickerChangesTheRows()
    {
        AppWindow app;
        QVERIFY(openOnTv(app, u"/series/s1"_s));

        // The resume episode's season (2) is shown first.
        QTRY_VERIFY(app.shown(u"tvEpisodeRow_e3"_s));
        QTRY_VERIFY(app.shown(u"tvSeriesContinue"_s));
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(app.window());

        // Return acts on the focused control, so the picker opens only if the focus has reached
        // the season menu.
        QTRY_VERIFY(focusIsWithin(app, u"tvSeasonMenu"_s));
        app.key(Qt::Key_Return);
        // The remote starts on the season shown and moves to another.
        QTRY_VERIFY(app.shown(u"seasonChoice_1"_s));
        QTRY_VERIFY(
            app.fixture().focusedItem() && app.shown(u"seasonChoice_2"_s)->isAncestorOf(app.fixture().focusedItem()));
        app.key(Qt::Key_Up);
        // Without this wait, Return could still land on season 2 and leave the rows as they are.
        QTRY_VERIFY(app.shown(u"seasonChoice_1"_s)->isAncestorOf(app.fixture().focusedItem()));
        app.key(Qt::Key_Return);
        // Row e1 belongs to season 1, so its appearance shows that the choice has taken effect.
        QTRY_VERIFY(app.shown(u"tvEpisodeRow_e1"_s));
        QTRY_VERIFY(!app.shown(u"tvSeasonPicker"_s));
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(app.window());
        // The rows of season 2 must be gone, which shows that the new season replaces the old one
        // and isn't added to it.
        QVERIFY(!app.shown(u"tvEpisodeRow_e3"_s));
    }

    void tvEpisodeListFocusesItsFirstRow()
    {
        AppWindow app;
        QVERIFY(openOnTv(app, u"/series/s1/season/1"_s));

        QTRY_VERIFY(app.shown(u"episodeListRow_e1"_s));
        // The row existing is not enough: the focus may arrive later, so it is polled separately.
        QTRY_VERIFY(focusIsWithin(app, u"episodeListRow_e1"_s));
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(app.window());
    }

    void savedFixReloadsWithTheNewTitle_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("series page") << u"/series/s1"_s << u"Show"_s << u"Show Remastered"_s;
        // On the episode page the visible title is the episode's, but the fix still applies to its
        // series. The expected dialog text and request are therefore the same in both rows.
        QTest::newRow("episode page") << u"/series/s1/season/2/episode/1"_s << u"Episode e3"_s << u"Lantern Night"_s;
    }

    void savedFixReloadsWithTheNewTitle()
    {
        QFETCH(QString, location);
        QFETCH(QString, before);
        QFETCH(QString, after);
        AppWindow app;
        answerSeries(app);
        // Has to follow answerSeries() and come before the save, because the handler it installs
        // is what makes the reload return new names.
        renameAfterTheOverride(app);
        QVERIFY(app.start({1280, 800}));
        app.router().push(location);
        QTRY_VERIFY(showsTitle(app, before));

        app.click(app.shown(u"fixMetadataCornerButton"_s));
        QTRY_VERIFY(app.shown(u"fixMetadataSearchField"_s) && app.shown(u"fixMetadataSearchField"_s)->hasActiveFocus());
        // The dialog names the series and its year even when it was opened from the episode
        // "Episode e3".
        QCOMPARE(app.shown(u"fixMetadataCurrent"_s)->property("text").toString(), u"Current: Show (2021)"_s);
        app.type(u"Show"_s);
        app.key(Qt::Key_Return);
        QTRY_VERIFY(app.shown(u"fixMetadataResult_1399"_s));
        const QList<RecordedRequest> searches = app.cloud.requestsTo("GET", u"/tmdb/search"_s);
        QCOMPARE(searches.size(), 1);
        QCOMPARE(searches.first().query.queryItemValue(u"title"_s), u"Show"_s);
        QCOMPARE(searches.first().query.queryItemValue(u"type"_s), u"series"_s);

        // Counted before the click, so the check after the reload measures that reload alone.
        const int seriesLoads = app.cloud.count("GET", u"/series/s1"_s);
        app.click(app.shown(u"fixMetadataResult_1399"_s));
        QTRY_COMPARE(app.cloud.count("POST", u"/tmdb/artwork/user-override"_s), 1);
        QCOMPARE(app.cloud.requestsTo("POST", u"/tmdb/artwork/user-override"_s).first().json().object(),
            (QJsonObject{{u"contentId"_s, u"s1"_s}, {u"contentType"_s, u"series"_s}, {u"tmdbId"_s, 1399}}));

        // The cached series is dropped, so the page asks the cloud again.
        QTRY_VERIFY(showsTitle(app, after));
        // One extra request for the series is enough for the episode page too, since its new title
        // comes from the same answer.
        QCOMPARE(app.cloud.count("GET", u"/series/s1"_s), seriesLoads + 1);
        QVERIFY(!app.shown(u"fixMetadataDialog"_s) || !app.shown(u"fixMetadataDialog"_s)->isVisible());
    }

    void tvFixDialogTakesAndReturnsTheFocus()
    {
        AppWindow app;
        QVERIFY(openOnTv(app, u"/series/s1"_s));
        QTRY_VERIFY(app.shown(u"tvSeriesContinue"_s));
        QVERIFY(!app.shown(u"fixMetadataCornerButton"_s));

        // Season menu, favorite, fix: the fix is the third action.
        QTRY_VERIFY(focusIsWithin(app, u"tvSeasonMenu"_s));
        // Two presses move from the first action to the third, counted from the season menu where
        // the focus was just confirmed.
        app.key(Qt::Key_Right);
        app.key(Qt::Key_Right);
        QTRY_VERIFY(focusIsWithin(app, u"tvSeriesFixMetadata"_s));
        app.key(Qt::Key_Return);
        QTRY_VERIFY(app.shown(u"fixMetadataSearchChip"_s) && app.shown(u"fixMetadataSearchChip"_s)->hasActiveFocus());
        QCOMPARE(app.shown(u"fixMetadataCurrent"_s)->property("text").toString(), u"Current: Show (2021)"_s);
        app.key(Qt::Key_Escape);
        QTRY_VERIFY(focusIsWithin(app, u"tvSeriesFixMetadata"_s));
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(app.window());
    }

    void gallery_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("location");
        // Name of the item whose appearance tells that the page can be captured.
        QTest::addColumn<QString>("ready");
        QTest::addColumn<int>("tier");
        QTest::addColumn<QString>("language");
        // The page name stays a C string because addRow() formats it with %s; it is turned into a
        // QString when it is streamed into the row.
        const QList<std::tuple<const char*, QString, QString>> pages{
            {"series-details", u"/series/s1"_s, u"seriesDetailsScreen"_s},
            {"episode-list", u"/series/s1/season/1"_s, u"episodeListRow_e2"_s},
            {"episode-details", u"/series/s1/season/2/episode/1"_s, u"episodeDetailsScreen"_s},
        };
        for (const auto& [page, location, ready] : pages) {
            for (int tier = 0; tier < 3; ++tier) {
                for (const char* language : {"en", "ar"}) {
                    // The tier appears as its index, so the TV row in Arabic for the first page is
                    // called "series-details-2-ar". Three pages, three tiers and two languages
                    // give 18 rows.
                    QTest::addRow("%s-%d-%s", page, tier, language)
                        << QString::fromLatin1(page) << location << ready << tier << QString::fromLatin1(language);
                }
            }
        }
    }

    void gallery()
    {
        QFETCH(QString, page);
        QFETCH(QString, location);
        QFETCH(QString, ready);
        QFETCH(int, tier);
        QFETCH(QString, language);
        // Indexed by the row's tier, 0 to 2. The TV entry must stay last, because the code below
        // compares the tier with 2 to choose the TV layout.
        static const QList<std::pair<QString, QSize>> tiers{
            {u"phone"_s, {390, 844}}, {u"wide"_s, {1280, 800}}, {u"tv"_s, {1920, 1080}}};
        AppWindow app;
        answerSeries(app);
        QVERIFY(app.start(tiers[tier].second, language, tier == 2));
        app.router().push(location);
        QTRY_VERIFY(app.shown(ready));
        // The series page gets a second wait, for an item of its body: the continue button on TV,
        // the card of season 2 in the other layouts. Otherwise the picture could be taken before
        // that body is there.
        if (page == u"series-details") {
            QTRY_VERIFY(app.shown(tier == 2 ? u"tvSeriesContinue"_s : u"seasonCard_2"_s));
        }
        QVERIFY(QFileInfo(app.capture(page, tiers[tier].first, language)).size() > 0);
    }
};

// Needs the GUI application, as the tests open windows and write pictures.
QTEST_MAIN(TestSeriesPages)
#include "tst_series_pages.moc"
