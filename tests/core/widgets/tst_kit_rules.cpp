/*
 * Checks the plain functions behind the kit's components: decode sizes, card and rail measures,
 * keypad and TV keyboard rules, and short text lines. Tests with a `_data` partner run once per
 * row, feeding the row's input to one rule and comparing with a literal result; the others call
 * the rules directly. No test keeps state for another, so they can run alone or in any order.
 */
#include "core/l10n/app_localizations.h"
#include "core/widgets/image_decode_size.h"
#include "core/widgets/image_decoder.h"
#include "core/widgets/keypad_rules.h"
#include "core/widgets/loading_status_text.h"
#include "core/widgets/poster_card_rules.h"
#include "core/widgets/tavrin_posters.h"
#include "core/widgets/tv_keyboard_rules.h"

#include <QBuffer>
#include <QLocale>
#include <QTest>
#include <cmath>
#include <limits>

namespace {

// Encodes a real PNG of a known size, so the decoder has to read the format and its header as it
// would for a fetched picture.
QByteArray pngOf(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// The rules behind the UI kit's components, without a window.
class KitRulesTest : public QObject {
    Q_OBJECT

private slots:
    // The side is multiplied by the ratio, rounded and held between 1 and 2048: 33.4 * 1.5 = 50.1
    // gives 50, and 0.1 would round to 0 but is raised to 1.
    void decodeDimension_data()
    {
        QTest::addColumn<double>("logical");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("pixels"); // -1 for none
        QTest::newRow("width 100 at ratio 2") << 100.0 << 2.0 << 200;
        QTest::newRow("width 5000 is held to 2048") << 5000.0 << 1.0 << 2048;
        QTest::newRow("rounded to the nearest pixel") << 33.4 << 1.5 << 50;
        QTest::newRow("tiny side is at least one pixel") << 0.1 << 1.0 << 1;
        QTest::newRow("zero") << 0.0 << 2.0 << -1;
        QTest::newRow("negative") << -5.0 << 2.0 << -1;
        // Infinity gives none instead of being held to 2048: a side that is not a finite positive
        // number means the size is unknown, not large.
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 1.0 << -1;
        QTest::newRow("not a number") << std::nan("") << 1.0 << -1;
    }
    void decodeDimension()
    {
        QFETCH(double, logical);
        QFETCH(double, ratio);
        QFETCH(int, pixels);
        QCOMPARE(decodeCacheDimension(logical, ratio).value_or(-1), pixels);
    }

    // Cover scales 1000 by 1500 to 200 by 300 and crops to 200 by 200. Contain takes the smaller
    // factor, 0.2 out of 0.2 and 0.4, giving 200 by 100. A 40 by 60 picture stays as it is in a
    // larger box. A side of -1 is unknown and follows the shape: 100 wide at a factor of 0.1 is 50
    // high.
    void decoderNeverDecodesLargerThanShown_data()
    {
        QTest::addColumn<QSize>("original");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<bool>("cover");
        QTest::addColumn<QSize>("decoded");
        QTest::newRow("cover crops to the box") << QSize(1000, 1500) << QSize(200, 200) << true << QSize(200, 200);
        QTest::newRow("contain keeps the shape") << QSize(1000, 500) << QSize(200, 200) << false << QSize(200, 100);
        QTest::newRow("never enlarged") << QSize(40, 60) << QSize(400, 600) << true << QSize(40, 60);
        QTest::newRow("one known side") << QSize(1000, 500) << QSize(100, -1) << false << QSize(100, 50);
    }
    void decoderNeverDecodesLargerThanShown()
    {
        QFETCH(QSize, original);
        QFETCH(QSize, box);
        QFETCH(bool, cover);
        QFETCH(QSize, decoded);
        const auto fit = cover ? ImageDecoder::Fit::Cover : ImageDecoder::Fit::Contain;
        QCOMPARE(ImageDecoder::decodeNow(pngOf(original), box, fit).size(), decoded);
    }

    // A host may answer with an error page instead of a picture; the decoder then returns a null
    // image, which the caller has to check for.
    void decoderRejectsWhatIsNoPicture()
    {
        QVERIFY(ImageDecoder::decodeNow("<html>not found</html>", QSize(10, 10), ImageDecoder::Fit::Cover).isNull());
    }

    // A missing year and a year of 0 both give an empty line, so a card never shows "0".
    void yearLine()
    {
        QCOMPARE(TavrinPosters::yearLine(1999), "1999");
        QCOMPARE(TavrinPosters::yearLine(QVariant()), "");
        QCOMPARE(TavrinPosters::yearLine(0), "");
    }

    // The length is given in seconds: 42 * 60 = 2520 becomes "42m". When it is missing or 0, the
    // separator goes along with it, leaving no dangling dot.
    void episodeSubtitle()
    {
        const AppLocalizations english{QLocale(QLocale::English)};
        QCOMPARE(TavrinPosters::episodeListSubtitle(english, 3, 42 * 60), "Episode 3 · 42m");
        QCOMPARE(TavrinPosters::episodeListSubtitle(english, 3, std::nullopt), "Episode 3");
        QCOMPARE(TavrinPosters::episodeListSubtitle(english, 3, 0), "Episode 3");
    }

    // The two rules must agree: whatever hides the stripe also has a fraction of 0. Not-a-number
    // needs its own row because every ordered comparison with it is false, so a check written as
    // "hide if <= 0" would let it through.
    void progressStripe_data()
    {
        QTest::addColumn<QVariant>("progress");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<double>("fraction");
        QTest::newRow("none") << QVariant() << false << 0.0;
        QTest::newRow("zero") << QVariant(0.0) << false << 0.0;
        QTest::newRow("negative") << QVariant(-0.3) << false << 0.0;
        QTest::newRow("not a number") << QVariant(std::nan("")) << false << 0.0;
        QTest::newRow("a quarter") << QVariant(0.25) << true << 0.25;
        QTest::newRow("over one is full") << QVariant(1.7) << true << 1.0;
    }
    void progressStripe()
    {
        QFETCH(QVariant, progress);
        QFETCH(bool, shown);
        QFETCH(double, fraction);
        QCOMPARE(PosterCardRules::showsProgress(progress), shown);
        QCOMPARE(PosterCardRules::progressFraction(progress), fraction);
    }

    // A poster 100 wide is 150 high, and the flag adds 14. The rail then stands 10 above that
    // card: 164 + 10 = 174. Rail and card heights have to change together, or cards get clipped or
    // float.
    void cardAndRailHeights()
    {
        QCOMPARE(PosterCardRules::posterLayoutHeight(100, false), 150.0);
        QCOMPARE(PosterCardRules::posterLayoutHeight(100, true), 164.0);
        QCOMPARE(PosterCardRules::channelBoxHeight(160, true), 104.0);
        QCOMPARE(PosterCardRules::railHeight(PosterCardRules::RailItem::Poster, 100, true), 174.0);
        QCOMPARE(PosterCardRules::railHeight(PosterCardRules::RailItem::Channel, 160, false), 98.0);
        QCOMPARE(PosterCardRules::railHeight(PosterCardRules::RailItem::Other, 100, true), 280.0);
    }

    // Outside TV both sides count: a height of 599 is refused and 600 accepted, yet the 390 by 844
    // phone is refused in spite of its height. On TV the window size does not matter.
    void focusChrome_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<bool>("chrome");
        QTest::newRow("phone") << false << QSizeF(390, 844) << false;
        QTest::newRow("short desktop window") << false << QSizeF(1280, 599) << false;
        QTest::newRow("desktop at 600") << false << QSizeF(1280, 600) << true;
        QTest::newRow("tv in a small window") << true << QSizeF(390, 500) << true;
    }
    void focusChrome()
    {
        QFETCH(bool, tv);
        QFETCH(QSizeF, window);
        QFETCH(bool, chrome);
        QCOMPARE(PosterCardRules::useFocusChrome(tv, window.width(), window.height()), chrome);
    }

    void gridCells()
    {
        // Two side margins of 20 and three gaps of 10 come off the width: 1000 - 40 - 30 = 930,
        // and 930 / 4 = 232.5. A width of 10 would leave -60, which is held to 0 so that no cell
        // gets a negative size.
        QCOMPARE(PosterCardRules::gridCellWidth(1000, 4, 20, 10), (1000 - 40 - 30) / 4.0);
        QCOMPARE(PosterCardRules::gridCellWidth(10, 4, 20, 10), 0.0);
    }

    // Nine digits are typed against a limit of 8, so the ninth is dropped and the text stays
    // "12345678". Each of the three refused submits breaks just one condition, which shows that
    // all of them are required.
    void keypad()
    {
        QString text;
        for (const char* digit : {"1", "2", "3", "4", "5", "6", "7", "8", "9"}) {
            text = KeypadRules::append(text, digit, 8);
        }
        QCOMPARE(text, "12345678");
        QCOMPARE(KeypadRules::backspace(text), "1234567");
        QCOMPARE(KeypadRules::backspace(""), "");
        QVERIFY(!KeypadRules::canSubmit(true, "", true));
        QVERIFY(!KeypadRules::canSubmit(false, "12", true));
        QVERIFY(!KeypadRules::canSubmit(true, "12", false));
        QVERIFY(KeypadRules::canSubmit(true, "12", true));
    }

    // Each set offers every letter of its script (with the Arabic hamza and alef forms)
    // and the ten digits, each once.
    void tvKeyboardSets_data()
    {
        QTest::addColumn<TvKeyboardRules::LetterSet>("set");
        QTest::addColumn<QString>("letters");
        QTest::newRow("latin") << TvKeyboardRules::LetterSet::Latin << "abcdefghijklmnopqrstuvwxyz";
        QTest::newRow("arabic") << TvKeyboardRules::LetterSet::Arabic
                                << QStringLiteral("ابتثجحخدذرزسشصضطظعغفقكلمنهويءةىأإآؤئ");
    }
    void tvKeyboardSets()
    {
        QFETCH(TvKeyboardRules::LetterSet, set);
        QFETCH(QString, letters);
        QStringList keys;
        for (const QVariant& row : TvKeyboardRules::characterRows(set)) {
            keys += row.toStringList();
        }
        // Splitting on an empty separator gives single characters plus an empty string at both
        // ends, which `SkipEmptyParts` removes.
        QStringList expected = letters.split(QString(), Qt::SkipEmptyParts)
            + QStringLiteral("1234567890").split(QString(), Qt::SkipEmptyParts);
        // Sorting takes the layout out of the comparison, so rows may be rearranged freely.
        // Duplicates stay in the lists, so a letter offered twice fails just as a missing one
        // does.
        keys.sort();
        expected.sort();
        QCOMPARE(keys, expected);
        // Switching twice must lead back to the same set, and switching once must leave it, or the
        // switch key would get stuck.
        QCOMPARE(TvKeyboardRules::otherSet(TvKeyboardRules::otherSet(set)), set);
        QVERIFY(TvKeyboardRules::otherSet(set) != set);
    }

    void tvKeyboardRules()
    {
        QCOMPARE(TvKeyboardRules::firstSet(true), TvKeyboardRules::LetterSet::Arabic);
        QCOMPARE(TvKeyboardRules::firstSet(false), TvKeyboardRules::LetterSet::Latin);
        QCOMPARE(TvKeyboardRules::symbols().join(QString()), "@.-_/:");

        QVERIFY(TvKeyboardRules::opensKeyboard(Qt::Key_Return, Qt::NoModifier));
        // Qt reports the number pad's Enter with `KeypadModifier`, so that modifier has to be let
        // through while Shift is refused.
        QVERIFY(TvKeyboardRules::opensKeyboard(Qt::Key_Enter, Qt::KeypadModifier));
        QVERIFY(TvKeyboardRules::opensKeyboard(Qt::Key_Select, Qt::NoModifier));
        QVERIFY(!TvKeyboardRules::opensKeyboard(Qt::Key_Space, Qt::NoModifier));
        QVERIFY(!TvKeyboardRules::opensKeyboard(Qt::Key_Return, Qt::ShiftModifier));
        QVERIFY(!TvKeyboardRules::opensKeyboard(Qt::Key_A, Qt::NoModifier));

        // The result is an index in UTF-16 units, the place to cut when the last character is
        // deleted; an empty text gives 0. The emoji takes two units, so "a" plus emoji has length
        // 3 but gives 1, and "e" with its accent likewise goes as one. Cutting at length - 1 would
        // leave half a pair or a bare "e".
        QCOMPARE(TvKeyboardRules::lastCharacterStart(""), 0);
        QCOMPARE(TvKeyboardRules::lastCharacterStart("abc"), 2);
        QCOMPARE(TvKeyboardRules::lastCharacterStart(QStringLiteral("سلام")), 3);
        // A character outside the basic plane, and one with a combining mark.
        QCOMPARE(TvKeyboardRules::lastCharacterStart(QStringLiteral("a\U0001F600")), 1);
        QCOMPARE(TvKeyboardRules::lastCharacterStart(QStringLiteral("xe\u0301")), 1);
    }

    // An empty message falls back to the default text with the seconds after it, or to the seconds
    // alone when the flag is set. A message of its own is shown as it is, without the 7 seconds.
    void loadingLine()
    {
        QCOMPARE(LoadingStatusText::line("", false, 0), "Loading content… 0s");
        QCOMPARE(LoadingStatusText::line("", true, 7), "7s");
        QCOMPARE(LoadingStatusText::line("Fetching", false, 7), "Fetching");
    }
};

// Rules and image decoding need no window system, so a core application is enough.
QTEST_GUILESS_MAIN(KitRulesTest)
#include "tst_kit_rules.moc"
