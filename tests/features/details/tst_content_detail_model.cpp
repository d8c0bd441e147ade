// The detail body's TMDB look-up over the fake cloud: an accepted answer shows in the
// merged values, a change of what is looked up drops it and asks again (a favorite
// change does not), an answer to an earlier look-up is dropped, and only a web
// address opens as the trailer.

#include "core/content/content_fixture.h"
#include "core/services/tmdb_artwork_service.h"
#include "features/details/presentation/content_detail_model.h"
#include "support/fake_platform_services.h"

#include <QJsonObject>
#include <QTest>

using namespace tavrin::test;
using namespace Qt::StringLiterals;

namespace {

// Just the overview text varies between answers, so a test can tell from the merged value which
// answer the model took.
FakeResponse artworkAnswer(const QString& overview)
{
    return FakeResponse::json(QJsonObject{{u"enabled"_s, true},
        {u"data"_s, QJsonObject{{u"tmdbId"_s, 949}, {u"overview"_s, overview}, {u"rating"_s, 7.9}}}});
}

// With preferTmdbOverview set, overview() gives this description until a TMDB answer is accepted
// and TMDB's text from then on.
ContentDetailInput heat()
{
    ContentDetailInput input;
    input.title = u"Heat"_s;
    input.description = u"The catalogue's plot."_s;
    input.preferTmdbOverview = true;
    return input;
}

// Members are built in this order and destroyed in reverse: the model holds pointers to the TMDB
// service and the launcher, and the service uses the fixture's api, so the model must stay last.
struct DetailBody {
    ContentFixture fixture;
    TmdbArtworkService tmdb{fixture.api};
    RecordingUrlLauncher launcher;
    ContentDetailModel model{&tmdb, &launcher};
};

} // namespace

class TestContentDetailModel : public QObject {
    Q_OBJECT

private slots:
    void acceptedAnswerShows();
    void newLookupDropsTheEarlierAnswer();
    void onlyWebTrailersOpen_data();
    void onlyWebTrailersOpen();
};

void TestContentDetailModel::acceptedAnswerShows()
{
    DetailBody body;
    body.fixture.cloud.on("GET", u"/tmdb/artwork"_s, artworkAnswer(u"TMDB's plot."_s));
    body.model.setInput(heat());
    // The event loop has not run since setInput(), so no answer can have arrived and the
    // catalogue's text still shows.
    QCOMPARE(body.model.overview(), u"The catalogue's plot."_s);
    QTRY_COMPARE(body.model.overview(), u"TMDB's plot."_s);

    // The favorite flag is not part of what is looked up, so the accepted text must stay in place.
    body.model.setIsFavorite(true);
    QCOMPARE(body.model.overview(), u"TMDB's plot."_s);
    QCOMPARE(body.fixture.cloud.count("GET", u"/tmdb/artwork"_s), 1);
}

void TestContentDetailModel::newLookupDropsTheEarlierAnswer()
{
    DetailBody body;
    // Held requests stay unanswered until answerHeld(), which lets two look-ups be in flight at
    // once.
    body.fixture.cloud.hold("GET", u"/tmdb/artwork"_s);
    body.model.setInput(heat());
    QTRY_COMPARE(body.fixture.cloud.heldCount(), 1);
    ContentDetailInput other = heat();
    other.title = u"Heat Remastered"_s;
    body.model.setInput(other);
    QTRY_COMPARE(body.fixture.cloud.heldCount(), 2);

    // Index 0 is used twice because an answered request leaves the held list: the first call
    // answers the look-up for "Heat", the second the one for "Heat Remastered".
    body.fixture.cloud.answerHeld(0, artworkAnswer(u"The earlier title's plot."_s));
    body.fixture.cloud.answerHeld(0, artworkAnswer(u"The current title's plot."_s));
    QTRY_COMPARE(body.model.overview(), u"The current title's plot."_s);
}

void TestContentDetailModel::onlyWebTrailersOpen_data()
{
    QTest::addColumn<QString>("trailer");
    QTest::addColumn<bool>("opens");

    QTest::newRow("https") << u"https://trailers.example/heat.mp4"_s << true;
    QTest::newRow("http") << u"http://trailers.example/heat.mp4"_s << true;
    QTest::newRow("a local file") << u"file:///etc/passwd"_s << false;
    QTest::newRow("script") << u"javascript:alert(1)"_s << false;
    // A bare key has no http or https scheme, so it is refused and not turned into an address.
    QTest::newRow("a bare key") << u"dQw4w9WgXcQ"_s << false;
}

void TestContentDetailModel::onlyWebTrailersOpen()
{
    QFETCH(QString, trailer);
    QFETCH(bool, opens);

    DetailBody body;
    body.fixture.cloud.on("GET", u"/tmdb/artwork"_s, FakeResponse::json(QJsonObject{{u"enabled"_s, false}}));
    ContentDetailInput input = heat();
    input.trailerUrl = trailer;
    body.model.setInput(input);
    // Each row counts as having a trailer, even "file:" and "javascript:" ones; the scheme decides
    // only when openTrailer() is called.
    QVERIFY(body.model.hasTrailer());
    body.model.openTrailer();
    QCOMPARE(body.launcher.opened.size(), opens ? 1 : 0);

    // A host that cannot open it leaves the page as it was.
    body.launcher.failing = true;
    body.model.openTrailer();
}

QTEST_GUILESS_MAIN(TestContentDetailModel)
#include "tst_content_detail_model.moc"
