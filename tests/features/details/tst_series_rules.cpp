// The rules of the series pages that need no cloud: which started episode a series
// resumes, what a season card and an episode row say, and where a season's episodes
// come from when the cloud lists none.

#include "core/l10n/app_localizations.h"
#include "features/details/domain/season_episodes.h"
#include "features/details/domain/series_episode_progress.h"
#include "features/details/presentation/series_rows.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Episode episode(const QString& id, qint64 season, qint64 number, const QString& name = {})
{
    Episode e;
    e.id = id;
    e.seasonNumber = season;
    e.episodeNumber = number;
    e.name = name;
    return e;
}

// Series with season 1 (e1, e2) and season 2 (e3).
Series twoSeasons()
{
    Series series;
    series.id = u"s1"_s;
    series.name = u"Show"_s;
    // Season 1 has no name of its own, so its card must fall back to its number, while season 2
    // brings the name "Finale". Both cases are checked in seasonCards().
    series.seasons = {Season{1, std::nullopt, {episode(u"e1"_s, 1, 1), episode(u"e2"_s, 1, 2)}},
        Season{2, u"Finale"_s, {episode(u"e3"_s, 2, 1)}}};
    return series;
}

// "id:position:completed:minute" with minute empty for no `updatedAt`.
CloudWatchProgress row(const QString& spec)
{
    // split() keeps empty parts, so "e1:100:open:" still gives four of them, the last one empty. A
    // spec without its third colon would make parts[3] read past the end.
    const QStringList parts = spec.split(u':');
    CloudWatchProgress progress;
    progress.contentId = parts[0];
    progress.currentPositionSeconds = parts[1].toLongLong();
    // Just "done" means finished; the rows write "open" for everything else.
    progress.isCompleted = parts[2] == u"done";
    if (!parts[3].isEmpty()) {
        // The minute is set into 10:MM on one fixed day, so a larger minute is a later update:
        // ":9" becomes 10:09 and beats ":5" at 10:05.
        progress.updatedAt = QDateTime(QDate(2026, 1, 1), QTime(10, parts[3].toInt()), Qt::UTC);
    }
    return progress;
}

QList<CloudWatchProgress> rows(const QStringList& specs)
{
    QList<CloudWatchProgress> list;
    for (const QString& spec : specs) {
        list.append(row(spec));
    }
    return list;
}

// A QSet has no stable order, so the ids are sorted before they are compared with a written list.
QStringList sorted(const QSet<QString>& set)
{
    QStringList list(set.cbegin(), set.cend());
    list.sort();
    return list;
}

const AppLocalizations& english()
{
    return AppLocalizations::inEnglish();
}

} // namespace

class TestSeriesRules : public QObject {
    Q_OBJECT

private slots:
    void resumeEpisode_data();
    void resumeEpisode();
    void progressSetsCountOnlyEmbeddedEpisodes();
    void seasonCards();
    void episodeListRows_data();
    void episodeListRows();
    void seasonEpisodesFallBackToTheEmbeddedSeason();
};

// Each row lists progress in the order the cloud would send it, with the id of the episode
// expected to be resumed, or an empty text for none. Order matters, since several rows test what a
// later entry does to an earlier one.
void TestSeriesRules::resumeEpisode_data()
{
    QTest::addColumn<QStringList>("progress");
    QTest::addColumn<QString>("resumed");
    // The latest update, minute 9, stands in the middle of the list, so taking either the first or
    // the last entry would fail.
    QTest::newRow("the latest wins") << QStringList{u"e1:100:open:5"_s, u"e3:50:open:9"_s, u"e2:70:open:7"_s}
                                     << u"e3"_s;
    // Both are dated 10:05. e2 is kept because it is listed first, although e1 comes first in the
    // series; a later entry must be strictly newer to replace it.
    QTest::newRow("a tie keeps the earlier") << QStringList{u"e2:100:open:5"_s, u"e1:50:open:5"_s} << u"e2"_s;
    QTest::newRow("a dated row replaces an undated one")
        << QStringList{u"e1:100:open:"_s, u"e2:50:open:1"_s} << u"e2"_s;
    QTest::newRow("an undated row never replaces") << QStringList{u"e1:100:open:1"_s, u"e2:50:open:"_s} << u"e1"_s;
    QTest::newRow("finished rows are never resumed") << QStringList{u"e1:3000:done:9"_s, u"e2:40:open:1"_s} << u"e2"_s;
    // e1 has the newer date but was never really started. Position 1 is already enough for e2.
    QTest::newRow("position 0 is not resumed") << QStringList{u"e1:0:open:9"_s, u"e2:1:open:1"_s} << u"e2"_s;
    // x9 is newer but is not an episode of this series, so it must be dropped before the dates are
    // compared.
    QTest::newRow("rows of other titles are skipped") << QStringList{u"x9:100:open:9"_s, u"e1:5:open:1"_s} << u"e1"_s;
    QTest::newRow("nothing started") << QStringList{u"e1:0:open:1"_s, u"e2:10:done:2"_s} << QString();
}

void TestSeriesRules::resumeEpisode()
{
    QFETCH(QStringList, progress);
    QFETCH(QString, resumed);
    const SeriesEpisodeProgress result = seriesEpisodeProgress(twoSeasons(), rows(progress));
    // No resume episode is turned into an empty string, which is what the "nothing started" row
    // expects.
    QCOMPARE(result.resumeEpisode ? result.resumeEpisode->episodeId : QString(), resumed);
}

void TestSeriesRules::progressSetsCountOnlyEmbeddedEpisodes()
{
    // e1 at position 0 counts as progressed but cannot be resumed, e3 is finished and so lands in
    // both sets, and x9 belongs to no season and lands in neither.
    const SeriesEpisodeProgress result
        = seriesEpisodeProgress(twoSeasons(), rows({u"e1:0:open:1"_s, u"e3:10:done:2"_s, u"x9:100:done:3"_s}));
    QCOMPARE(sorted(result.progressedEpisodeIds), (QStringList{u"e1"_s, u"e3"_s}));
    QCOMPARE(sorted(result.watchedEpisodeIds), QStringList{u"e3"_s});
    QCOMPARE(result.resumeEpisode.has_value(), false);

    const SeriesEpisodeProgress resumed = seriesEpisodeProgress(twoSeasons(), rows({u"e3:90:open:1"_s}));
    // The progress row carries no season or episode number, so 2 and 1 must have been looked up in
    // the series by the id e3.
    QCOMPARE(resumed.resumeEpisode->seasonNumber, qint64(2));
    QCOMPARE(resumed.resumeEpisode->episodeNumber, qint64(1));
    QCOMPARE(resumed.resumeEpisode->progress.currentPositionSeconds, qint64(90));
}

void TestSeriesRules::seasonCards()
{
    const Series series = twoSeasons();
    // The first set holds the watched ids, the second the progressed ones. e1 is in both and
    // counts as watched, which leaves e2 as the one in progress. The last argument is the selected
    // season.
    const SeasonRow first = SeriesRows::seasonCard(english(), series.seasons[0], {u"e1"_s}, {u"e1"_s, u"e2"_s}, 1);
    QCOMPARE(first.title, u"Season 1"_s);
    QCOMPARE(first.subtitle, u"2 episodes  •  1 watched  •  1 in progress"_s);
    QVERIFY(first.selected);
    const SeasonRow second = SeriesRows::seasonCard(english(), series.seasons[1], {}, {}, 1);
    QCOMPARE(second.title, u"Finale"_s);
    QCOMPARE(second.subtitle, u"1 episodes"_s);
    QVERIFY(!second.selected);
}

void TestSeriesRules::episodeListRows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("progress"); // "position/duration/done", empty for none
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<bool>("watched");
    QTest::addColumn<double>("bar");
    QTest::newRow("no progress") << u"Pilot"_s << QString() << u"3. Pilot"_s << u"Episode 3 · 45m"_s << false << 0.0;
    // 27 / 2700 is 0.01, which is raised to the smallest bar of 0.02 so that a started episode
    // stays visible.
    QTest::newRow("1 % shows the sliver")
        << u"Pilot"_s << u"27/2700/open"_s << u"3. Pilot"_s << u"Episode 3 · 45m · Continue"_s << false << 0.02;
    QTest::newRow("half way") << u"Pilot"_s << u"1350/2700/open"_s << u"3. Pilot"_s << u"Episode 3 · 45m · Continue"_s
                              << false << 0.5;
    // Without a duration no share can be worked out, so a position above 0 gets the smallest bar
    // instead of a division by zero.
    QTest::newRow("no duration shows the sliver")
        << u"Pilot"_s << u"300/0/open"_s << u"3. Pilot"_s << u"Episode 3 · 45m · Continue"_s << false << 0.02;
    QTest::newRow("started at 0 shows nothing")
        << u"Pilot"_s << u"0/2700/open"_s << u"3. Pilot"_s << u"Episode 3 · 45m"_s << false << 0.0;
    // A finished episode shows its mark in place of a bar, so the bar is 0 even though the
    // position equals the duration.
    QTest::newRow("watched") << u"Pilot"_s << u"2700/2700/done"_s << u"3. Pilot"_s << u"Episode 3 · 45m · Watched"_s
                             << true << 0.0;
    // The 5 in "S02E05" numbers the title, while the subtitle and the row's own episodeNumber keep
    // the 3 from the episode.
    QTest::newRow("numbered by its marker")
        << u"Show S02E05"_s << QString() << u"5. Show S02E05"_s << u"Episode 3 · 45m"_s << false << 0.0;
    QTest::newRow("no name") << QString() << QString() << u"3. Episode 3"_s << u"Episode 3 · 45m"_s << false << 0.0;
}

void TestSeriesRules::episodeListRows()
{
    QFETCH(QString, name);
    QFETCH(QString, progress);
    QFETCH(QString, title);
    QFETCH(QString, subtitle);
    QFETCH(bool, watched);
    QFETCH(double, bar);
    Episode e = episode(u"e1"_s, 1, 3, name);
    e.durationSeconds = 2700;
    std::optional<CloudWatchProgress> row;
    if (!progress.isEmpty()) {
        const QStringList parts = progress.split(u'/');
        row = CloudWatchProgress{};
        row->contentId = e.id;
        row->currentPositionSeconds = parts[0].toLongLong();
        // A "0" leaves the duration unset rather than storing zero, which is how the "no duration"
        // row gets its case.
        if (parts[1] != u"0") {
            row->durationSeconds = parts[1].toLongLong();
        }
        row->isCompleted = parts[2] == u"done";
    }
    const EpisodeRow shown = SeriesRows::episodeListRow(english(), e, std::nullopt, row, 1);
    QCOMPARE(shown.title, title);
    QCOMPARE(shown.subtitle, subtitle);
    QCOMPARE(shown.watched, watched);
    // QCOMPARE compares doubles with a small tolerance, so rounding in the division does not fail
    // the test.
    QCOMPARE(shown.progress, bar);
    QCOMPARE(shown.episodeNumber, qint64(3));
}

void TestSeriesRules::seasonEpisodesFallBackToTheEmbeddedSeason()
{
    const std::optional<Series> series = twoSeasons();
    const QList<Episode> fetched{episode(u"f1"_s, 2, 1)};
    // A fetched list wins over the embedded one, here f1 over e3. Only when it is empty is the
    // season looked up in the series, and an unknown season or a missing series then gives an
    // empty list.
    QCOMPARE(seasonEpisodesOrEmbedded(fetched, series, 2).first().id, u"f1"_s);
    QCOMPARE(seasonEpisodesOrEmbedded({}, series, 2).first().id, u"e3"_s);
    QVERIFY(seasonEpisodesOrEmbedded({}, series, 7).isEmpty());
    QVERIFY(seasonEpisodesOrEmbedded({}, std::nullopt, 2).isEmpty());
    // Two episodes share number 7; the first in the list is the one found.
    const QList<Episode> twins{episode(u"a"_s, 1, 7), episode(u"b"_s, 1, 7)};
    QCOMPARE(episodeNumbered(twins, 7)->id, u"a"_s);
}

QTEST_GUILESS_MAIN(TestSeriesRules)
#include "tst_series_rules.moc"
