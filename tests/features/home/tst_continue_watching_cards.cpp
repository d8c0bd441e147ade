/*
 * Checks how ContinueWatchingCards::build turns watch-progress rows into cards, using a small
 * fixed set of known titles. One data-driven test feeds a single row per case and compares the
 * card's kind, texts, poster and progress, or expects no card. The other passes three rows at once
 * and checks the ids, position and duration that each card carries for playback.
 */
#include "core/l10n/app_localizations.h"
#include "features/home/domain/continue_watching_cards.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Kind = ContinueWatchingCard::Kind;

// Lets the struct travel through a QVariant, which addColumn and QFETCH rely on.
Q_DECLARE_METATYPE(CloudWatchProgress)

namespace {

// With the default duration of 100 the position reads as a percentage: 25 becomes a ratio of 0.25.
// The default type is empty, so such a row gets its kind from the known titles alone.
CloudWatchProgress row(const QString& contentId, qint64 position, std::optional<qint64> duration = 100,
    const QString& type = {}, std::optional<QString> seriesId = std::nullopt, bool completed = false)
{
    CloudWatchProgress progress;
    progress.contentId = contentId;
    progress.contentType = type;
    progress.seriesId = std::move(seriesId);
    progress.currentPositionSeconds = position;
    progress.durationSeconds = duration;
    progress.isCompleted = completed;
    return progress;
}

// Episode e1 points at series s1, so a row naming only e1 can still reach the series name and
// poster. The ids m9, e9 and s9 used below are deliberately absent here.
ContinueWatchingCards::KnownTitles knownTitles(const QString& seriesName = u"Dark"_s)
{
    ContinueWatchingCards::KnownTitles known;
    Movie movie;
    movie.id = u"m1"_s;
    movie.name = u"Heat"_s;
    movie.coverImage = u"heat.jpg"_s;
    movie.year = 1995;
    movie.tmdbId = 949;
    known.movies.insert(movie.id, movie);
    Series series;
    series.id = u"s1"_s;
    series.name = seriesName;
    series.coverImage = u"dark.jpg"_s;
    series.tmdbId = 70523;
    known.series.insert(series.id, series);
    Episode episode;
    episode.id = u"e1"_s;
    episode.seriesId = u"s1"_s;
    episode.seasonNumber = 1;
    episode.episodeNumber = 2;
    episode.name = u"Lies"_s;
    episode.coverImage = u"e1.jpg"_s;
    known.episodes.insert(episode.id, episode);
    return known;
}

} // namespace

class ContinueWatchingCardsTest : public QObject {
    Q_OBJECT

private slots:
    void cardPerRow_data()
    {
        QTest::addColumn<CloudWatchProgress>("progress");
        QTest::addColumn<QString>("seriesName");
        QTest::addColumn<bool>("hasCard");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("poster");
        QTest::addColumn<double>("ratio");

        // Expected subtitles come from the same localisation object that build receives, so
        // rewording a translation does not break these cases.
        const auto& en = AppLocalizations::inEnglish();
        QTest::newRow("started movie") << row(u"m1"_s, 25) << u"Dark"_s << true << int(Kind::Movie) << u"Heat"_s
                                       << en.resume() << u"heat.jpg"_s << 0.25;
        // Cases without a card still fill every column, because Qt Test needs a value for each;
        // the test returns before reading these fillers.
        QTest::newRow("completed row") << row(u"m1"_s, 25, 100, {}, {}, true) << u"Dark"_s << false << 0 << QString()
                                       << QString() << QString() << 0.0;
        QTest::newRow("no duration") << row(u"m1"_s, 25, std::nullopt) << u"Dark"_s << true << int(Kind::Movie)
                                     << u"Heat"_s << en.resume() << u"heat.jpg"_s << 0.0;
        // 250 of 100 seconds would be 2.5; the ratio is capped at 1.0.
        QTest::newRow("beyond the end") << row(u"m1"_s, 250) << u"Dark"_s << true << int(Kind::Movie) << u"Heat"_s
                                        << en.resume() << u"heat.jpg"_s << 1.0;
        // Position 0 on an episode means it is next up, not resumed, which changes the subtitle.
        QTest::newRow("next-up episode") << row(u"e1"_s, 0) << u"Dark"_s << true << int(Kind::Episode) << u"Dark"_s
                                         << en.nextEpisode() << u"dark.jpg"_s << 0.0;
        QTest::newRow("started episode") << row(u"e1"_s, 50) << u"Dark"_s << true << int(Kind::Episode) << u"Dark"_s
                                         << en.resumeBulletDetail(u"S1 · E2 · Lies"_s) << u"dark.jpg"_s << 0.5;
        // A series called "n/a" counts as unnamed, so the episode name moves up to the title and
        // is dropped from the subtitle.
        QTest::newRow("placeholder series name")
            << row(u"e1"_s, 50) << u"n/a"_s << true << int(Kind::Episode) << u"Lies"_s
            << en.resumeBulletDetail(u"S1 · E2"_s) << u"dark.jpg"_s << 0.5;
        QTest::newRow("unknown movie") << row(u"m9"_s, 10, 100, u"movie"_s) << u"Dark"_s << false << 0 << QString()
                                       << QString() << QString() << 0.0;
        // Episode e9 is unknown but its series is not, so the row falls back to a series card with
        // ratio 10 / 100 = 0.1.
        QTest::newRow("untyped row of a known series")
            << row(u"e9"_s, 10, 100, {}, u"s1"_s) << u"Dark"_s << true << int(Kind::Series) << u"Dark"_s << en.resume()
            << u"dark.jpg"_s << 0.1;
        QTest::newRow("episode row of an unknown series") << row(u"e9"_s, 10, 100, u"Episode "_s, u"s9"_s) << u"Dark"_s
                                                          << false << 0 << QString() << QString() << QString() << 0.0;
    }

    void cardPerRow()
    {
        QFETCH(CloudWatchProgress, progress);
        QFETCH(QString, seriesName);
        QFETCH(bool, hasCard);
        const auto cards
            = ContinueWatchingCards::build({progress}, knownTitles(seriesName), AppLocalizations::inEnglish());
        // A wrong count ends the test here, so first() below is not reached with an empty list.
        QCOMPARE(cards.size(), hasCard ? 1 : 0);
        if (!hasCard) {
            return;
        }
        const ContinueWatchingCard& card = cards.first();
        QTEST(int(card.kind), "kind");
        QTEST(card.title, "title");
        QTEST(card.subtitle, "subtitle");
        QTEST(card.poster.value_or(QString()), "poster");
        QTEST(card.progress, "ratio");
    }

    void playbackArguments()
    {
        const auto cards = ContinueWatchingCards::build(
            {row(u"e1"_s, 40, 80), row(u"e9"_s, 10, 100, u"episode"_s, u"s1"_s), row(u"m1"_s, 5, std::nullopt)},
            knownTitles(), AppLocalizations::inEnglish());
        QCOMPARE(cards.size(), 3);
        // The row had no type, series id or TMDB id; all three are filled in from the known
        // episode and its series.
        QCOMPARE(cards[0].contentType, u"episode"_s);
        QCOMPARE(cards[0].seriesId, std::optional<QString>(u"s1"_s));
        QCOMPARE(cards[0].seriesTmdbId, std::optional<qint64>(70523));
        QCOMPARE(cards[0].positionSeconds, qint64(40));
        QCOMPARE(cards[0].durationSeconds, std::optional<qint64>(80));
        // A series card opens the row's own episode id.
        QCOMPARE(cards[1].contentId, u"e9"_s);
        QCOMPARE(cards[1].seriesId, std::optional<QString>(u"s1"_s));
        QCOMPARE(cards[2].contentType, u"movie"_s);
        QVERIFY(!cards[2].seriesId);
        QVERIFY(!cards[2].durationSeconds);
    }
};

QTEST_GUILESS_MAIN(ContinueWatchingCardsTest)
#include "tst_continue_watching_cards.moc"
