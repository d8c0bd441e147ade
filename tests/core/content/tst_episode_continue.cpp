/*
 * Checks how an Episode built from JSON is scored, compared and presented on a continue-watching
 * card: its title, poster and resume subtitle. Each table-driven slot has a matching _data slot,
 * which Qt Test runs first to fill the rows; the slot then runs once per row and reads the columns
 * with QFETCH. Every case goes through Episode::fromJson, so a failure can come from parsing as
 * well as from the method being compared. The cases share no state, and each run builds its own
 * episodes.
 */
#include "core/content/episode.h"
#include "core/l10n/app_localizations.h"
#include "support/json_rows.h"

#include <QTest>

using tavrin::test::jsonObject;

namespace {

using OptionalText = std::optional<QString>;

Episode episodeOf(const QByteArray& json)
{
    return Episode::fromJson(jsonObject(json));
}

// Builds the JSON through Qt's classes instead of pasting text together, so a title is escaped
// properly. The series name is decoded as UTF-8 because one of the noise titles is a non-ASCII
// dash.
QByteArray namedEpisode(const char* seriesName, const char* name)
{
    return QJsonDocument(QJsonObject{{"series_name", QString::fromUtf8(seriesName)}, {"name", name}}).toJson();
}

} // namespace

// Lets std::optional<QString> travel through QTest columns as a QVariant. The macro specialises a
// Qt template, so it has to stay at global scope, outside the anonymous namespace, and ahead of
// the addColumn and QFETCH calls that use the type.
Q_DECLARE_METATYPE(OptionalText)

class EpisodeContinueTest : public QObject {
    Q_OBJECT

private slots:
    void richness_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("score");
        QTest::newRow("everything") << QByteArray(R"({"season": 1, "episode": 2, "name": "Pilot",
                                                     "series_name": "Dark", "url": "u"})")
                                    << 20;
        // Differs from the row above only in its name, which merely repeats the season and episode
        // code. The drop from 20 to 14 shows that a meaningful name is worth 6 points.
        QTest::newRow("code as name") << QByteArray(R"({"season": 1, "episode": 2, "name": "S01E02",
                                                       "series_name": "Dark", "url": "u"})")
                                      << 14;
        QTest::newRow("nothing") << QByteArray("{}") << 0;
        // The 4 points come from the episode number alone. With 6 for the name and 5 for the
        // series name, that leaves 5 of the 20 for season and url together.
        QTest::newRow("season 0 does not count") << QByteArray(R"({"season": 0, "episode": 1})") << 4;
        QTest::newRow("file name as series name") << QByteArray(R"({"series_name": "dark.s01.mkv"})") << 0;
        QTest::newRow("placeholder name") << QByteArray(R"({"name": "N/A", "series_name": "Dark"})") << 5;
    }
    void richness()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, score);
        QCOMPARE(episodeOf(json).metadataRichnessScore(), score);
    }

    void preferRicher()
    {
        const Episode rich = episodeOf(R"({"id": "rich", "season": 1, "episode": 2, "name": "Pilot"})");
        const Episode poor = episodeOf(R"({"id": "poor", "season": 1})");
        const Episode poorToo = episodeOf(R"({"id": "poor too", "episode": 1})");
        // The same pair is passed in both orders, so the result has to depend on richness and not
        // on argument position.
        QCOMPARE(Episode::preferRicher(poor, rich)->id, QStringLiteral("rich"));
        QCOMPARE(Episode::preferRicher(rich, poor)->id, QStringLiteral("rich"));
        QCOMPARE(Episode::preferRicher(poor, poorToo)->id, QStringLiteral("poor")); // a tie keeps the first
        QCOMPARE(Episode::preferRicher(std::nullopt, poor)->id, QStringLiteral("poor"));
        QCOMPARE(Episode::preferRicher(poor, std::nullopt)->id, QStringLiteral("poor"));
        QCOMPARE(Episode::preferRicher(std::nullopt, std::nullopt), std::nullopt);
    }

    // Noise titles, seen through the card title: a noisy series name gives way to the episode name.
    void displayTitleForContinue_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");
        QTest::newRow("real series name") << QByteArray(R"({"series_name": " Dark ", "name": "Pilot"})") << "Dark";
        QTest::newRow("file-name series, real episode")
            << QByteArray(R"({"series_name": "Show.mkv", "name": "Pilot"})") << "Pilot";
        // With no episode name to replace it, the noisy series name is still shown; the caller's
        // fallback is used only when both are missing or blank, as in the next row.
        QTest::newRow("file-name series, no episode name")
            << QByteArray(R"({"series_name": "Show.mkv", "name": ""})") << "Show.mkv";
        QTest::newRow("nothing") << QByteArray(R"({"name": ""})") << "Fallback";
        // The samples vary spacing, separators, letter case and trailing text around the episode
        // codes, and letter case in the file extensions.
        for (const char* noise : {"S01E02", "s1 - e2", "S 1 : E 2 extra", "series ep 3 s 1", "stream.m3u8", "clip.TS",
                 "movie.mov", "a.avi", "a.mp4", "tbd", "\u2014"}) {
            QTest::addRow("noise '%s'", noise) << namedEpisode(noise, "Real") << "Real";
        }
        // Near misses that must survive the noise filter: a season without an episode, or words
        // that merely begin with letters such as "Ts" or "Se". The episode name "x" would show up
        // if one were rejected.
        for (const char* real : {"Season 1", "Specials", "Desperate Housewives", "Tsunami", "Semester 2"}) {
            QTest::addRow("real '%s'", real) << namedEpisode(real, "x") << QString::fromUtf8(real);
        }
    }
    void displayTitleForContinue()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        QCOMPARE(episodeOf(json).displayTitleForContinue("Fallback"), expected);
    }

    void posterForContinue_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<OptionalText>("overrideImage");
        QTest::addColumn<OptionalText>("expected");
        QTest::newRow("series poster first")
            << QByteArray(R"({"series_poster": " sp ", "cover": "c"})") << OptionalText() << OptionalText("sp");
        QTest::newRow("cover without series poster")
            << QByteArray(R"({"cover": "c"})") << OptionalText() << OptionalText("c");
        // A series poster that is present but blank ends the lookup with no image, even though a
        // cover exists. A blank override behaves differently: it is skipped and the cover is used.
        QTest::newRow("a blank series poster does not fall through")
            << QByteArray(R"({"series_poster": " ", "cover": "c"})") << OptionalText() << OptionalText();
        QTest::newRow("override wins, trimmed")
            << QByteArray(R"({"cover": "c"})") << OptionalText(" o ") << OptionalText("o");
        QTest::newRow("blank override is ignored")
            << QByteArray(R"({"cover": "c"})") << OptionalText("  ") << OptionalText("c");
    }
    void posterForContinue()
    {
        QFETCH(QByteArray, json);
        QFETCH(OptionalText, overrideImage);
        QFETCH(OptionalText, expected);
        QCOMPARE(episodeOf(json).continueWatchingPosterImage(overrideImage), expected);
    }

    void continueResumeSubtitle_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("seriesTitle");
        QTest::addColumn<QString>("expected");
        QTest::newRow("name equal to the series title ignoring case")
            << QByteArray(R"({"season": 1, "episode": 3, "name": "Dark"})") << "dark"
            << QStringLiteral("Resume \u00b7 S1 \u00b7 E3");
        QTest::newRow("name added") << QByteArray(R"({"season": 2, "episode": 5, "name": " Pilot "})") << "Dark"
                                    << QStringLiteral("Resume \u00b7 S2 \u00b7 E5 \u00b7 Pilot");
        // Numbers given as strings are read as decimal, so "010" becomes 10, not octal 8.
        QTest::newRow("numbers without leading zeros") << QByteArray(R"({"season": "02", "episode": "010"})") << "Dark"
                                                       << QStringLiteral("Resume \u00b7 S2 \u00b7 E10");
        // Season 0 is still printed when the episode number is positive; both numbers disappear
        // only when neither is, as the next row shows.
        QTest::newRow("only an episode number")
            << QByteArray(R"({"season": 0, "episode": 4})") << "Dark" << QStringLiteral("Resume \u00b7 S0 \u00b7 E4");
        QTest::newRow("no numbers, no name") << QByteArray(R"({"season": 0, "episode": 0})") << "Dark"
                                             << "Resume";
        QTest::newRow("no numbers, name")
            << QByteArray(R"({"name": "Finale"})") << "Dark" << QStringLiteral("Resume \u00b7 Finale");
        QTest::newRow("no numbers, name equal to the title") << QByteArray(R"({"name": "DARK"})") << "Dark"
                                                             << "Resume";
        QTest::newRow("Arabic: numbers stay ASCII")
            << QByteArray(R"({"season": 2, "episode": 5, "name": "Pilot"})") << "Dark"
            << QStringLiteral("\u0645\u062a\u0627\u0628\u0639\u0629 \u00b7 S2 \u00b7 E5 \u00b7 Pilot");
        QTest::newRow("Arabic: plain resume")
            << QByteArray("{}") << "Dark" << QStringLiteral("\u0645\u062a\u0627\u0628\u0639\u0629");
    }
    void continueResumeSubtitle()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, seriesTitle);
        QFETCH(QString, expected);
        // The row's tag selects the language, so a row expecting Arabic text must have a tag
        // starting with "Arabic"; all others run in English.
        const bool arabic = QString::fromUtf8(QTest::currentDataTag()).startsWith("Arabic");
        const AppLocalizations texts(QLocale(arabic ? QLocale::Arabic : QLocale::English));
        QCOMPARE(episodeOf(json).continueResumeSubtitleFor(seriesTitle, texts), expected);
    }
};

// Runs the slots under QCoreApplication, so no display is needed. The moc include below must stay
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(EpisodeContinueTest)
#include "tst_episode_continue.moc"
