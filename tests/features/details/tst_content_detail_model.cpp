// The detail body's TMDB look-up over the fake cloud: an accepted answer shows in the
// merged values, a change of what is looked up drops it and asks again (a favorite
// change does not), and an answer to an earlier look-up is dropped.

#include "core/content/content_fixture.h"
#include "core/services/tmdb_artwork_service.h"
#include "features/details/presentation/content_detail_model.h"

#include <QJsonObject>
#include <QTest>

using namespace tavrin::test;
using namespace Qt::StringLiterals;

namespace {

FakeResponse artworkAnswer(const QString& overview)
{
    return FakeResponse::json(QJsonObject{{u"enabled"_s, true},
        {u"data"_s, QJsonObject{{u"tmdbId"_s, 949}, {u"overview"_s, overview}, {u"rating"_s, 7.9}}}});
}

ContentDetailInput heat()
{
    ContentDetailInput input;
    input.title = u"Heat"_s;
    input.description = u"The catalogue's plot."_s;
    input.preferTmdbOverview = true;
    return input;
}

struct DetailBody {
    ContentFixture fixture;
    TmdbArtworkService tmdb{fixture.api};
    ContentDetailModel model{&tmdb, nullptr};
};

} // namespace

class TestContentDetailModel : public QObject {
    Q_OBJECT

private slots:
    void acceptedAnswerShows();
    void newLookupDropsTheEarlierAnswer();
};

void TestContentDetailModel::acceptedAnswerShows()
{
    DetailBody body;
    body.fixture.cloud.on("GET", u"/tmdb/artwork"_s, artworkAnswer(u"TMDB's plot."_s));
    body.model.setInput(heat());
    QCOMPARE(body.model.overview(), u"The catalogue's plot."_s);
    QTRY_COMPARE(body.model.overview(), u"TMDB's plot."_s);

    body.model.setIsFavorite(true);
    QCOMPARE(body.model.overview(), u"TMDB's plot."_s);
    QCOMPARE(body.fixture.cloud.count("GET", u"/tmdb/artwork"_s), 1);
}

void TestContentDetailModel::newLookupDropsTheEarlierAnswer()
{
    DetailBody body;
    body.fixture.cloud.hold("GET", u"/tmdb/artwork"_s);
    body.model.setInput(heat());
    QTRY_COMPARE(body.fixture.cloud.heldCount(), 1);
    ContentDetailInput other = heat();
    other.title = u"Heat Remastered"_s;
    body.model.setInput(other);
    QTRY_COMPARE(body.fixture.cloud.heldCount(), 2);

    body.fixture.cloud.answerHeld(0, artworkAnswer(u"The earlier title's plot."_s));
    body.fixture.cloud.answerHeld(0, artworkAnswer(u"The current title's plot."_s));
    QTRY_COMPARE(body.model.overview(), u"The current title's plot."_s);
}

QTEST_GUILESS_MAIN(TestContentDetailModel)
#include "tst_content_detail_model.moc"
