// The series, season and episode pages in the app, offscreen with real keys and clicks:
// from a series to a season's episodes and on to an episode; the TV body's season
// picker by remote; and each page in the three layouts and both languages, written as
// PNGs under <build>/screenshots.

#include "core/router/app_router.h"
#include "series_pages_app.h"

#include <QFileInfo>
#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace tavrin::test;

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
        QTRY_VERIFY((season = app.shown(u"seasonCard_2"_s)));
        app.click(season);
        QTRY_COMPARE(app.location(), u"/series/s1/season/2"_s);

        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = app.shown(u"episodeListRow_e3"_s)));
        QTRY_VERIFY(app.shown(u"episodeProgressBar"_s));
        app.click(row);
        QTRY_COMPARE(app.location(), u"/series/s1/season/2/episode/1"_s);
        QTRY_VERIFY(app.shown(u"episodeDetailsScreen"_s));
        QVERIFY(!app.shown(u"episodeNotFound"_s));
    }

    void tvSeasonPickerChangesTheRows()
    {
        AppWindow app;
        answerSeries(app);
        QVERIFY(app.start({1920, 1080}, u"en"_s, true));
        app.router().push(u"/series/s1"_s);

        // The resume episode's season (2) is shown first.
        QTRY_VERIFY(app.shown(u"tvEpisodeRow_e3"_s));
        QTRY_VERIFY(app.shown(u"tvSeriesContinue"_s));
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(app.window());

        QTRY_VERIFY(
            app.fixture().focusedItem() && app.shown(u"tvSeasonMenu"_s)->isAncestorOf(app.fixture().focusedItem()));
        app.key(Qt::Key_Return);
        // The remote starts on the season shown and moves to another.
        QTRY_VERIFY(app.shown(u"seasonChoice_1"_s));
        QTRY_VERIFY(
            app.fixture().focusedItem() && app.shown(u"seasonChoice_2"_s)->isAncestorOf(app.fixture().focusedItem()));
        app.key(Qt::Key_Up);
        QTRY_VERIFY(app.shown(u"seasonChoice_1"_s)->isAncestorOf(app.fixture().focusedItem()));
        app.key(Qt::Key_Return);
        QTRY_VERIFY(app.shown(u"tvEpisodeRow_e1"_s));
        QTRY_VERIFY(!app.shown(u"tvSeasonPicker"_s));
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(app.window());
        QVERIFY(!app.shown(u"tvEpisodeRow_e3"_s));
    }

    void gallery_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("ready");
        QTest::addColumn<int>("tier");
        QTest::addColumn<QString>("language");
        const QList<std::tuple<const char*, QString, QString>> pages{
            {"series-details", u"/series/s1"_s, u"seriesDetailsScreen"_s},
            {"episode-list", u"/series/s1/season/1"_s, u"episodeListRow_e2"_s},
            {"episode-details", u"/series/s1/season/2/episode/1"_s, u"episodeDetailsScreen"_s},
        };
        for (const auto& [page, location, ready] : pages) {
            for (int tier = 0; tier < 3; ++tier) {
                for (const char* language : {"en", "ar"}) {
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
        static const QList<std::pair<QString, QSize>> tiers{
            {u"phone"_s, {390, 844}}, {u"wide"_s, {1280, 800}}, {u"tv"_s, {1920, 1080}}};
        AppWindow app;
        answerSeries(app);
        QVERIFY(app.start(tiers[tier].second, language, tier == 2));
        app.router().push(location);
        QTRY_VERIFY(app.shown(ready));
        if (page == u"series-details") {
            QTRY_VERIFY(app.shown(tier == 2 ? u"tvSeriesContinue"_s : u"seasonCard_2"_s));
        }
        QVERIFY(QFileInfo(app.capture(page, tiers[tier].first, language)).size() > 0);
    }
};

QTEST_MAIN(TestSeriesPages)
#include "tst_series_pages.moc"
