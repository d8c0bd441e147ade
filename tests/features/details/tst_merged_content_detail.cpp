// The detail body's merge of catalogue values and the TMDB answer, as a table: which
// source wins each value, the meta line and the details text, and the trailer.

#include "core/l10n/app_localizations.h"
#include "features/details/domain/merged_content_detail.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Runs one table row at a time through MergedContentDetail::merge() and compares just the merged
// value that the row names. The builders return fresh values on each call. merge_data() keeps one
// `input` and one `tmdb` and changes them between rows, so a row depends on the assignments above
// it and can't be moved freely. Streaming a value into a row copies it, so later changes leave
// earlier rows as they were. merge() then looks the value up by the row's field name.
ContentDetailInput catalogue()
{
    ContentDetailInput input;
    input.title = u"Heat"_s;
    input.posterUrl = u"https://img.example/heat.jpg"_s;
    input.description = u"A catalogue overview."_s;
    input.subtitle = u"Movie subtitle"_s;
    return input;
}

// The same catalogue values with one piece of playlist metadata, so the meta line and
// the details text are built.
ContentDetailInput withMetadata()
{
    ContentDetailInput input = catalogue();
    // This one value also yields the details line "Rated: R", which is why the expected details of
    // rows built on this input end with it.
    input.rated = u"R"_s;
    return input;
}

// The title, poster and overview differ from those in catalogue(), so an expected text tells which
// source it came from.
TmdbArtwork rich()
{
    TmdbArtwork artwork;
    artwork.title = u"Heat (TMDB)"_s;
    artwork.year = 1995;
    artwork.overview = u"A TMDB overview."_s;
    artwork.rating = 8.3;
    artwork.posterUrl = u"https://tmdb.example/poster.jpg"_s;
    artwork.backdropUrl = u"https://tmdb.example/backdrop.jpg"_s;
    artwork.genres = QStringList{u"Crime"_s, u"Drama"_s};
    artwork.tagline = u"A Los Angeles crime saga."_s;
    artwork.director = u"Michael Mann"_s;
    artwork.cast = QStringList{u"Al Pacino"_s, u"Robert De Niro"_s};
    artwork.trailerYoutubeKey = u"abc123"_s;
    return artwork;
}

} // namespace

class TestMergedContentDetail : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: merge_data() fills the table once and merge() runs once per
    // row.
    void merge_data();
    void merge();
};

void TestMergedContentDetail::merge_data()
{
    QTest::addColumn<ContentDetailInput>("input");
    // An empty optional means no TMDB answer at all, while TmdbArtwork{} is an answer with nothing
    // filled in. Qt Test matches a streamed value's type to the column's exactly, so rows wrap
    // artwork in std::optional.
    QTest::addColumn<std::optional<TmdbArtwork>>("tmdb");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    const std::optional<TmdbArtwork> none;
    ContentDetailInput input;
    TmdbArtwork tmdb;

    QTest::newRow("no answer: catalogue poster, and the backdrop is that poster")
        << catalogue() << none << u"backdrop"_s << u"https://img.example/heat.jpg"_s;
    QTest::newRow("the TMDB poster wins")
        << catalogue() << std::optional(rich()) << u"poster"_s << u"https://tmdb.example/poster.jpg"_s;
    // The expected address is TMDB's poster and not the catalogue's heat.jpg, which shows that the
    // backdrop falls back to the poster after the merge has chosen it.
    tmdb = rich();
    tmdb.backdropUrl = u""_s;
    QTest::newRow("no TMDB backdrop: the merged poster")
        << catalogue() << std::optional(tmdb) << u"backdrop"_s << u"https://tmdb.example/poster.jpg"_s;

    input = catalogue();
    QTest::newRow("overview: TMDB not preferred")
        << input << std::optional(rich()) << u"overview"_s << u"A catalogue overview."_s;
    input.preferTmdbOverview = true;
    QTest::newRow("overview: TMDB preferred")
        << input << std::optional(rich()) << u"overview"_s << u"A TMDB overview."_s;
    // The preference set for the row above still holds. It isn't enough alone: an empty TMDB
    // overview gives way to the catalogue's.
    tmdb = rich();
    tmdb.overview = u""_s;
    QTest::newRow("overview: TMDB preferred but empty")
        << input << std::optional(tmdb) << u"overview"_s << u"A catalogue overview."_s;

    input = catalogue();
    QTest::newRow("title: TMDB not preferred") << input << std::optional(rich()) << u"title"_s << u"Heat"_s;
    input.preferTmdbTitle = true;
    tmdb = rich();
    // Three spaces are not an empty string, so this row passes only if blank text counts as no
    // title.
    tmdb.title = u"   "_s;
    QTest::newRow("title: TMDB preferred but blank") << input << std::optional(tmdb) << u"title"_s << u"Heat"_s;
    tmdb.title = u"  Heat (1995)  "_s;
    QTest::newRow("title: TMDB preferred, trimmed") << input << std::optional(tmdb) << u"title"_s << u"Heat (1995)"_s;

    input = withMetadata();
    input.year = 1999;
    // A blank artwork leaves out TMDB's rating and genres, so the meta line consists of the year
    // alone.
    tmdb = TmdbArtwork{};
    tmdb.year = 1900;
    QTest::newRow("year: TMDB 1900 is out, catalogue 1999 shown")
        << input << std::optional(tmdb) << u"meta"_s << u"1999"_s;
    input.year = std::nullopt;
    // With 1900 above and 2099 below, this marks the edges: 1900 and 2100 are refused, 2099 is
    // accepted. With no catalogue year to fall back on, the year is left out and the line is
    // empty.
    tmdb.year = 2100;
    QTest::newRow("year: TMDB 2100 and none in the catalogue") << input << std::optional(tmdb) << u"meta"_s << u""_s;
    tmdb.year = 2099;
    QTest::newRow("year: 2099 is in") << input << std::optional(tmdb) << u"meta"_s << u"2099"_s;

    input = withMetadata();
    // A TMDB rating of 0 counts as none, so the catalogue's 7.46 is used and rounded to one
    // decimal, 7.5.
    input.playlistRating = 7.46;
    tmdb = TmdbArtwork{};
    tmdb.rating = 0;
    QTest::newRow("rating: TMDB 0, catalogue 7.46") << input << std::optional(tmdb) << u"meta"_s << u"7.5⭐"_s;
    input.playlistRating = 0;
    QTest::newRow("rating: none above 0") << input << std::optional(tmdb) << u"meta"_s << u""_s;
    tmdb.rating = 8;
    QTest::newRow("rating: TMDB 8 with one decimal") << input << std::optional(tmdb) << u"meta"_s << u"8.0⭐"_s;

    input = withMetadata();
    input.year = 2001;
    // 7200 seconds are exactly two hours, shown as "2h" with no minutes part.
    input.runtimeSeconds = 7200;
    input.genres = QStringList{u"Drama"_s};
    QTest::newRow("one genre ends the meta line") << input << none << u"meta"_s << u"2001 • 2h • Drama"_s;
    QTest::newRow("one genre: no genres line") << input << none << u"details"_s << u"Rated: R"_s;
    // The blank entry is dropped, which leaves two genres: "Drama" goes to the meta line and
    // "Drama • Crime" to the details.
    input.genres = QStringList{u"Drama"_s, u" "_s, u"Crime"_s};
    QTest::newRow("two genres: the first in the meta line") << input << none << u"meta"_s << u"2001 • 2h • Drama"_s;
    QTest::newRow("two genres: both in the details") << input << none << u"details"_s << u"Drama • Crime\nRated: R"_s;

    input = withMetadata();
    input.cast = QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s, u"G"_s, u"H"_s, u"I"_s, u"J"_s};
    QTest::newRow("ten cast names: the first 8")
        << input << none << u"details"_s << u"Cast: A, B, C, D, E, F, G, H\nRated: R"_s;

    input = withMetadata();
    input.tagline = u"The catalogue tagline"_s;
    tmdb = TmdbArtwork{};
    // "n/a" is not empty, yet it is treated as a missing value; "TBD" gets the same treatment for
    // the director below.
    tmdb.tagline = u"n/a"_s;
    QTest::newRow("tagline: a TMDB placeholder gives way")
        << input << std::optional(tmdb) << u"tagline"_s << u"The catalogue tagline"_s;
    input.director = u"Catalogue Director"_s;
    tmdb.director = u"TBD"_s;
    QTest::newRow("director: a TMDB placeholder gives way")
        << input << std::optional(tmdb) << u"details"_s << u"Director: Catalogue Director\nRated: R"_s;
    // rich() has no age rating, so "R" can come from the catalogue alone. The row also fixes the
    // order of the lines: genres, director, cast, rating.
    QTest::newRow("rated: the catalogue's only") << withMetadata() << std::optional(rich()) << u"details"_s
                                                 << u"Crime • Drama\nDirector: Michael Mann\n"
                                                    u"Cast: Al Pacino, Robert De Niro\nRated: R"_s;

    QTest::newRow("no playlist metadata: the subtitle, however rich TMDB is")
        << catalogue() << std::optional(rich()) << u"meta"_s << u"Movie subtitle"_s;
    QTest::newRow("no playlist metadata: no details") << catalogue() << std::optional(rich()) << u"details"_s << u""_s;
    input = catalogue();
    // Assigning an empty list differs from leaving the genres unset as catalogue() does. It is
    // enough to replace the subtitle by a meta line, which TMDB then fills.
    input.genres = QStringList{};
    QTest::newRow("an empty genre list counts as metadata")
        << input << std::optional(rich()) << u"meta"_s << u"1995 • 8.3⭐ • Crime"_s;

    input = catalogue();
    input.trailerUrl = u"https://trailers.example/heat.mp4"_s;
    QTest::newRow("trailer: the YouTube address wins")
        << input << std::optional(rich()) << u"trailer"_s << u"https://www.youtube.com/watch?v=abc123"_s;
    QTest::newRow("trailer: the catalogue's without TMDB")
        << input << none << u"trailer"_s << u"https://trailers.example/heat.mp4"_s;
    QTest::newRow("trailer: none") << catalogue() << none << u"trailer"_s << u"<none>"_s;
}

void TestMergedContentDetail::merge()
{
    QFETCH(ContentDetailInput, input);
    QFETCH(std::optional<TmdbArtwork>, tmdb);
    QFETCH(QString, field);
    QFETCH(QString, expected);

    // The English strings are passed explicitly, so labels such as "Cast:" don't depend on the
    // machine's language.
    const MergedContentDetail merged = MergedContentDetail::merge(input, tmdb, AppLocalizations::inEnglish());
    const QHash<QString, QString> fields{
        {u"title"_s, merged.displayTitle},
        {u"poster"_s, merged.posterUrl},
        {u"backdrop"_s, merged.backdropUrl},
        {u"overview"_s, merged.overview},
        {u"tagline"_s, merged.tagline},
        {u"meta"_s, merged.metaLine},
        {u"details"_s, merged.detailsText},
        {u"trailer"_s, merged.trailerUrl.value_or(u"<none>"_s)},
    };
    // QHash::value() returns an empty string for an unknown key, so without this check a misspelt
    // field would pass in rows that expect an empty text.
    QVERIFY(fields.contains(field));
    QCOMPARE(fields.value(field), expected);
}

// The merge needs no GUI application. The .moc include below is required because the Q_OBJECT
// class is declared in this source file.
QTEST_GUILESS_MAIN(TestMergedContentDetail)
#include "tst_merged_content_detail.moc"
