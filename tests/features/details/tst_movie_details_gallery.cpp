// Pictures of the movie page (with TMDB values, with the catalogue's only, refused to a
// kids profile) and of its metadata-fix dialog with search results, in the three
// layouts and both languages.

#include "core/router/app_router.h"
#include "movie_page_cloud.h"
#include "support/gallery_window.h"

#include <QFileInfo>
#include <QQuickItem>
#include <QTest>

using namespace tavrin::test;
using namespace Qt::StringLiterals;

// Opens three fresh app windows per row, one after another: the page with TMDB values, without
// them, and for a kids profile. Cloud answers are set before start(), then the route is pushed and
// the code waits for an item that marks the page as ready before it captures. Each row gives four
// pictures, as the dialog is captured in the TMDB pass alone. Nothing compares the pictures; the
// checks cover reaching the state and writing a file.
class TestMovieDetailsGallery : public QObject {
    Q_OBJECT

private slots:
    void gallery_data();
    void gallery();
};

void TestMovieDetailsGallery::gallery_data()
{
    QTest::addColumn<GalleryTier>("tier");
    QTest::addColumn<QString>("language");
    for (GalleryTier tier : {GalleryTier::Phone, GalleryTier::Wide, GalleryTier::Tv}) {
        for (const char* language : {"en", "ar"}) {
            // The pointer from qPrintable() is valid until the end of this statement, which is
            // long enough for addRow() to format the name.
            QTest::addRow("%s-%s", qPrintable(GalleryWindow::nameOf(tier)), language)
                << tier << QString::fromLatin1(language);
        }
    }
}

void TestMovieDetailsGallery::gallery()
{
    QFETCH(GalleryTier, tier);
    QFETCH(QString, language);
    const QString tierName = GalleryWindow::nameOf(tier);
    const bool tv = tier == GalleryTier::Tv;

    for (const bool withTmdb : {true, false}) {
        AppWindow app;
        app.storeSignedIn(false);
        answerMoviePage(app, withTmdb);
        app.cloud.on("GET", u"/tmdb/search"_s,
            searchAnswer(QJsonArray{QJsonObject{{u"tmdbId"_s, 949}, {u"title"_s, u"Heat"_s}, {u"year"_s, 1995},
                                        {u"overview"_s, u"A group of professional bank robbers."_s}},
                QJsonObject{{u"tmdbId"_s, 500}, {u"title"_s, u"Heat Wave"_s}, {u"year"_s, 2009}}}));
        QVERIFY(app.start(GalleryWindow::sizeOf(tier), language, tv));
        app.router().push(u"/movies/m1"_s);
        QTRY_VERIFY(app.shown(u"heroTitle"_s));
        const QString page = withTmdb ? u"movie-details"_s : u"movie-details-plain"_s;
        // QFileInfo reports size 0 for a missing file as well, so this catches both a capture that
        // wrote nothing and an empty picture.
        QVERIFY(QFileInfo(app.capture(page, tierName, language)).size() > 0);
        if (!withTmdb) {
            continue;
        }
        auto* fixButton = app.shown(tv ? u"fixMetadataTvButton"_s : u"fixMetadataButton"_s);
        QVERIFY(fixButton);
        // Emits the button's signal directly, so the dialog opens without depending on pointer
        // position or focus.
        QMetaObject::invokeMethod(fixButton, "activated");
        QTRY_VERIFY(app.shown(tv ? u"fixMetadataSearchChip"_s : u"fixMetadataSearchField"_s));
        // The TV picture shows the dialog as it opens. The other layouts run a search first, so
        // their picture includes results.
        if (!tv) {
            // Keys go to the focused item, so typing must wait until the field has the focus.
            QTRY_VERIFY(app.shown(u"fixMetadataSearchField"_s)->hasActiveFocus());
            app.type(u"Heat"_s);
            app.key(Qt::Key_Return);
            QTRY_VERIFY(app.shown(u"fixMetadataResult_949"_s));
        }
        QVERIFY(QFileInfo(app.capture(u"fix-metadata"_s, tierName, language)).size() > 0);
    }

    AppWindow kids;
    kids.storeSignedIn(true);
    answerMoviePage(kids);
    // Must follow answerMoviePage(), whose answer for the same movie it replaces with the refusal.
    kids.cloud.on(
        "GET", u"/movies/m1"_s, FakeResponse::json(QJsonObject{{u"errorCode"_s, u"KIDS_CONTENT_BLOCKED"_s}}, 403));
    QVERIFY(kids.start(GalleryWindow::sizeOf(tier), language, tv));
    kids.router().push(u"/movies/m1"_s);
    QTRY_VERIFY(kids.shown(u"kidsBlockedOverlay"_s));
    QVERIFY(QFileInfo(kids.capture(u"movie-details-kids"_s, tierName, language)).size() > 0);
}

QTEST_MAIN(TestMovieDetailsGallery)
#include "tst_movie_details_gallery.moc"
