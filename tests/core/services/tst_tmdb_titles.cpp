/*
 * Checks the static title helpers of TmdbArtworkService: cleaning a title for searching and for
 * display, and finding a year or season and episode numbers in it. Each test is a table of inputs
 * and expected results, and no service object is created. The helpers build on one another's
 * rules: a title that cleans to nothing falls back to its trimmed input for display, and numbers
 * found in a title take precedence over those passed beside it.
 */
#include "core/services/tmdb_artwork_service.h"

#include <QTest>

// Registers the optional with Qt's meta-type system for use as a column type. It has to stand at
// global scope and before the first use of the type there.
Q_DECLARE_METATYPE(std::optional<SeasonEpisodeNumbers>)

// The title helpers are pure; the look-ups are tested against the fake cloud elsewhere.
class TmdbTitlesTest : public QObject {
    Q_OBJECT

private slots:
    void normaliseTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expected");
        // The numbering, the year, the tag and the closing note all go, and the dot between the
        // two words becomes a blank.
        QTest::newRow("everything at once") << "01. The.Matrix (1999) [HD] (Remastered)"
                                            << "The Matrix";
        QTest::newRow("blank") << "   "
                               << "";
        QTest::newRow("numbering with hyphen") << "12-Heat"
                                               << "Heat";
        // Only the first "1. " counts as numbering. The dot in "2. " stays because it does not
        // stand between two words.
        QTest::newRow("only one numbering is removed") << "1. 2. Up"
                                                       << "2. Up";
        // A dot or hyphen must follow the digits; otherwise titles that are numbers would be lost.
        QTest::newRow("number without separator stays") << "2012"
                                                        << "2012";
        QTest::newRow("years in parentheses are removed") << "Dune (2021) Part 1"
                                                          << "Dune Part 1";
        QTest::newRow("a trailing note after a year") << "Dune (2021) (Extended)"
                                                      << "Dune";
        // "(2024x)" is not a plain year, so it goes as a trailing note. That leaves "(Part Two)"
        // at the end, which must go as well; removing a single note would give "Dune (Part Two)".
        QTest::newRow("trailing notes one after another") << "Dune (Part Two) (2024x)"
                                                          << "Dune";
        QTest::newRow("a year with blanks inside the parentheses") << "Alien [4K] (1979 )"
                                                                   << "Alien";
        QTest::newRow("several bracketed tags") << "[VIP] Heat [FHD][MULTI]"
                                                << "Heat";
        // The dots before "Robot" and "S01" become blanks, while the one before 2015 stays because
        // a digit follows it.
        QTest::newRow("dots between words, not before digits") << "Mr.Robot.S01.2015"
                                                               << "Mr Robot S01.2015";
        QTest::newRow("a dot before a digit stays") << "Ocean.11.Movie"
                                                    << "Ocean.11 Movie";
        QTest::newRow("white space collapsed") << "  The   Wire \t "
                                               << "The Wire";
        QTest::newRow("nothing left") << "(Bonus)"
                                      << "";
    }
    void normaliseTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, expected);
        QCOMPARE(TmdbArtworkService::normaliseTitle(title), expected);
    }

    void displayTitles_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("playlistTitle");
        QTest::addColumn<QString>("episodeTitle");
        QTest::newRow("cleaned") << "01. Dark (2017)"
                                 << "Dark"
                                 << "Dark";
        // Cleaning would leave nothing to show, so both display forms keep the input, without its
        // outer blanks.
        QTest::newRow("nothing left keeps the trimmed input") << " (Bonus) "
                                                              << "(Bonus)"
                                                              << "(Bonus)";
        // The playlist form keeps the marker and the release tag; the episode form drops both.
        QTest::newRow("marker and release tag") << "Dark.S01E02.Secrets.WEB-DL"
                                                << "Dark S01E02 Secrets WEB-DL"
                                                << "Dark Secrets";
        QTest::newRow("marker with separators, lower case") << "Dark s1 . e2 Lies"
                                                            << "Dark s1 . e2 Lies"
                                                            << "Dark Lies";
        QTest::newRow("release tag after a dot") << "Show.Name.REPACK"
                                                 << "Show Name REPACK"
                                                 << "Show Name";
        // The fallback does not help here: cleaning leaves "S01E02", and removing the marker then
        // empties the title. Callers of the episode form must expect an empty string.
        QTest::newRow("only a marker") << "S01E02"
                                       << "S01E02"
                                       << "";
    }
    void displayTitles()
    {
        QFETCH(QString, title);
        QFETCH(QString, playlistTitle);
        QFETCH(QString, episodeTitle);
        QCOMPARE(TmdbArtworkService::sanitizedPlaylistDisplayTitle(title), playlistTitle);
        QCOMPARE(TmdbArtworkService::sanitizedEpisodeFallbackTitle(title), episodeTitle);
    }

    void extractYearFromTitle_data()
    {
        QTest::addColumn<QString>("title");
        // An invalid QVariant stands for no year found.
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("year") << "Heat (1995)" << QVariant(qint64(1995));
        QTest::newRow("blanks inside") << "Heat ( 2001 )" << QVariant(qint64(2001));
        QTest::newRow("the first of two") << "A (1999) B (2005)" << QVariant(qint64(1999));
        // The form is right and the value is not: 1899 is too early, as it is for a look-up.
        QTest::newRow("before 1900") << "Old (1899)" << QVariant();
        QTest::newRow("not in parentheses") << "Heat 1995" << QVariant();
        QTest::newRow("empty") << "" << QVariant();
    }
    void extractYearFromTitle()
    {
        QFETCH(QString, title);
        QFETCH(QVariant, expected);
        const auto year = TmdbArtworkService::extractYearFromTitle(title);
        QCOMPARE(year ? QVariant(*year) : QVariant(), expected);
    }

    void parseSeasonEpisode_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<std::optional<SeasonEpisodeNumbers>>("expected");
        const std::optional<SeasonEpisodeNumbers> s1e2 = SeasonEpisodeNumbers{1, 2};
        QTest::newRow("S01E02") << "Dark S01E02" << s1e2;
        QTest::newRow("lower case with a blank") << "dark s1 e02 secrets" << s1e2;
        QTest::newRow("separators") << "Dark.S01._-E02" << s1e2;
        QTest::newRow("cross form") << "Dark 1x02" << s1e2;
        // The S form accepts either case, but the cross form needs a small x.
        QTest::newRow("cross form is case-sensitive") << "Dark 1X02" << std::optional<SeasonEpisodeNumbers>();
        QTest::newRow("season 0") << "S00E05" << std::optional<SeasonEpisodeNumbers>(SeasonEpisodeNumbers{0, 5});
        QTest::newRow("season 51") << "S51E01" << std::optional<SeasonEpisodeNumbers>();
        QTest::newRow("episode 0") << "S01E00" << std::optional<SeasonEpisodeNumbers>();
        // Season 51 is out of range, so the S form yields nothing. The search then goes on to the
        // cross form and finds season 2, episode 3.
        QTest::newRow("a rejected S form falls back to the cross form")
            << "S51E01 2x03" << std::optional<SeasonEpisodeNumbers>(SeasonEpisodeNumbers{2, 3});
        // Digits left over after the episode reject the marker as a whole; cutting it short would
        // name a wrong episode.
        QTest::newRow("episode glued to more digits") << "S01E0234" << std::optional<SeasonEpisodeNumbers>();
        QTest::newRow("blank") << "  " << std::optional<SeasonEpisodeNumbers>();
    }
    void parseSeasonEpisode()
    {
        QFETCH(QString, title);
        QFETCH(std::optional<SeasonEpisodeNumbers>, expected);
        QCOMPARE(TmdbArtworkService::parseSeasonEpisode(title), expected);
    }

    void episodeCoordsForTmdb_data()
    {
        QTest::addColumn<qint64>("episodeNumber");
        QTest::addColumn<qint64>("seasonNumber");
        QTest::addColumn<QString>("title");
        QTest::addColumn<qint64>("screenSeason");
        QTest::addColumn<qint64>("episode");
        QTest::addColumn<qint64>("season");
        // These rows fix the order of sources: numbers in the title, then the entry's own numbers,
        // then the screen's season with episode 1, and at last season 1, episode 1. Zero and
        // negative numbers count as unknown.
        QTest::newRow("numbers in the title win")
            << qint64(7) << qint64(4) << "S02E03" << qint64(5) << qint64(3) << qint64(2);
        QTest::newRow("own numbers") << qint64(7) << qint64(4) << "Pilot" << qint64(5) << qint64(7) << qint64(4);
        QTest::newRow("screen season") << qint64(0) << qint64(0) << "Pilot" << qint64(3) << qint64(1) << qint64(3);
        QTest::newRow("nothing known") << qint64(-1) << qint64(0) << "" << qint64(0) << qint64(1) << qint64(1);
    }
    void episodeCoordsForTmdb()
    {
        QFETCH(qint64, episodeNumber);
        QFETCH(qint64, seasonNumber);
        QFETCH(QString, title);
        QFETCH(qint64, screenSeason);
        QFETCH(qint64, episode);
        QFETCH(qint64, season);
        // The arguments put the episode first and the result puts the season first. Both are
        // integers, so a swap would compile without an error.
        QCOMPARE(TmdbArtworkService::episodeCoordsForTmdb(episodeNumber, seasonNumber, title, screenSeason),
            (SeasonEpisodeNumbers{season, episode}));
    }
};

QTEST_GUILESS_MAIN(TmdbTitlesTest)
#include "tst_tmdb_titles.moc"
