/*
 * Runs TmdbArtLookup against a fake cloud and checks which image URL it shows before and after the
 * artwork request. A test either gives the cloud a ready answer or holds the requests and answers
 * them later, which is how late and outdated answers come about. Requests and answers need the
 * event loop, so the tests wait for them with the QTRY macros.
 */
#include "core/services/services_cloud_fixture.h"
#include "core/services/tmdb_artwork_service.h"
#include "core/widgets/tmdb_art_lookup.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace tavrin::test;

namespace {

const QString artworkPath = QStringLiteral("/tmdb/artwork");

FakeResponse artwork(const QJsonObject& data)
{
    return FakeResponse::json(QJsonObject{{"enabled", true}, {"data", data}});
}

// The client comes from the base class, which is constructed before this member.
struct LookupFixture : CloudFixture {
    TmdbArtworkService tmdb{client};
};

} // namespace

class TmdbArtLookupTest : public QObject {
    Q_OBJECT

private slots:
    void posterResult_data()
    {
        // The answer's URL loses its outer spaces, while the own URL is kept as given, with its
        // leading space in the third row.
        QTest::addColumn<QString>("ownUrl");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("TMDB poster wins")
            << "https://p/own.jpg" << QJsonObject{{"posterUrl", " https://t/p.jpg "}} << "https://t/p.jpg";
        QTest::newRow("same poster keeps the own image")
            << "https://t/p.jpg" << QJsonObject{{"posterUrl", "https://t/p.jpg"}} << "https://t/p.jpg";
        QTest::newRow("nothing found keeps the own image")
            << " https://p/own.jpg" << QJsonObject{} << " https://p/own.jpg";
        QTest::newRow("nothing at all ends on the fallback") << "" << QJsonObject{} << "";
    }
    void posterResult()
    {
        QFETCH(QString, ownUrl);
        QFETCH(QJsonObject, answer);
        QFETCH(QString, shown);
        LookupFixture fixture;
        fixture.cloud.on("GET", artworkPath, artwork(answer));
        TmdbArtLookup lookup(&fixture.tmdb);
        lookup.setContentType(TmdbArtLookup::ContentType::Movie);
        lookup.setImageUrl(ownUrl);
        lookup.setTitle("Heat (1995)");
        // An own image can be shown at once, so the look-up counts as settled before the answer;
        // with none it has to wait.
        QCOMPARE(lookup.settled(), !ownUrl.trimmed().isEmpty());
        QTRY_VERIFY(lookup.settled() && fixture.cloud.count("GET", artworkPath) == 1);
        QTRY_COMPARE(lookup.currentUrl(), shown);
        // The year is taken from the title's parentheses: Heat (1995) asks with year=1995.
        QCOMPARE(fixture.cloud.requestsTo("GET", artworkPath).first().query.queryItemValue("year"), "1995");
    }

    void answerForAnEarlierTitleIsDropped()
    {
        LookupFixture fixture;
        fixture.cloud.hold("GET", artworkPath);
        TmdbArtLookup lookup(&fixture.tmdb);
        lookup.setContentType(TmdbArtLookup::ContentType::Movie);
        lookup.setTitle("Heat");
        QTRY_COMPARE(fixture.cloud.heldCount(), 1);
        QStringList shown;
        // Records each signalled URL, so a poster of the first title is found even if the second
        // replaces it at once.
        connect(&lookup, &TmdbArtLookup::resultChanged, this, [&] { shown.append(lookup.currentUrl()); });
        // The delegate is reused for another title while the first look-up is out.
        lookup.setTitle("Dark");
        QTRY_COMPARE(fixture.cloud.heldCount(), 2);
        // Answered in the order asked; each answer leaves the list of held requests.
        fixture.cloud.answerHeld(0, artwork({{"posterUrl", "https://t/heat.jpg"}}));
        fixture.cloud.answerHeld(0, artwork({{"posterUrl", "https://t/dark.jpg"}}));
        QTRY_COMPARE(lookup.currentUrl(), "https://t/dark.jpg");
        QVERIFY(!shown.contains("https://t/heat.jpg"));
    }

    void answerAfterTheCardWentIsDropped()
    {
        LookupFixture fixture;
        fixture.cloud.hold("GET", artworkPath);
        auto* lookup = new TmdbArtLookup(&fixture.tmdb);
        lookup->setContentType(TmdbArtLookup::ContentType::Series);
        lookup->setTitle("Dark");
        QTRY_COMPARE(fixture.cloud.heldCount(), 1);
        // The request is still held here, so its answer comes when the receiver is gone.
        delete lookup;
        fixture.cloud.answerHeld(0, artwork({{"posterUrl", "https://t/dark.jpg"}}));
        // Nothing to observe but that the late answer touches nothing (AddressSanitizer).
        QTRY_COMPARE(fixture.cloud.requests().size(), 1);
    }

    void withoutLookupInputsTheOwnImageShowsAtOnce()
    {
        LookupFixture fixture;
        TmdbArtLookup lookup(&fixture.tmdb);
        lookup.setImageUrl("https://p/own.jpg");
        lookup.setTitle("Heat");
        QTRY_VERIFY(lookup.settled());
        QCOMPARE(lookup.currentUrl(), "https://p/own.jpg");
        // No content type was set, and a title alone must not cause a request.
        QVERIFY(fixture.cloud.requests().isEmpty());
    }

    void listThumbnailFallsBackToTheBackdrop()
    {
        LookupFixture fixture;
        fixture.cloud.on("GET", artworkPath, artwork({{"backdropUrl", "https://t/back.jpg"}}));
        TmdbArtLookup lookup(&fixture.tmdb);
        lookup.setProperty("mode", QVariant::fromValue(TmdbArtLookup::Mode::ListThumbnail));
        lookup.setContentType(TmdbArtLookup::ContentType::Movie);
        lookup.setImageUrl("https://p/own.jpg");
        lookup.setTitle("Heat");
        // In this mode the own image is not shown while the answer is awaited.
        QCOMPARE(lookup.currentUrl(), "");
        QTRY_COMPARE(lookup.currentUrl(), "https://t/back.jpg");
    }
};

// No window is opened here, so an application object without GUI is enough.
QTEST_GUILESS_MAIN(TmdbArtLookupTest)
#include "tst_tmdb_art_lookup.moc"
