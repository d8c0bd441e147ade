// Outside text placed inside the app's own sentences keeps to its own place.

#include "core/l10n/app_localizations.h"
#include "core/l10n/bidi_isolation.h"
#include "core/l10n/message_table.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// The direction controls written as visible tags, so that a failure reads plainly.
const std::pair<char16_t, const char*> tags[] = {{0x202A, "<LRE>"}, {0x202B, "<RLE>"}, {0x202C, "<PDF>"},
    {0x202D, "<LRO>"}, {0x202E, "<RLO>"}, {0x2066, "<LRI>"}, {0x2067, "<RLI>"}, {0x2068, "<FSI>"}, {0x2069, "<PDI>"}};

// Takes its text by value, so the replacements work on a copy. Used on results before comparing,
// because the controls themselves are invisible in a failure message.
QString tagged(QString text)
{
    for (const auto& [code, tag] : tags) {
        text.replace(QChar(code), QLatin1StringView(tag));
    }
    return text;
}

// The reverse of tagged(), so that rows can spell out controls as tags. A tag meant literally in a
// text would become a control too.
QString untagged(QString text)
{
    for (const auto& [code, tag] : tags) {
        text.replace(QLatin1StringView(tag), QString(QChar(code)));
    }
    return text;
}

} // namespace

// Covers isolatedOutsideText() alone, then the accessors that put names into sentences, then the
// Arabic texts themselves, whose addresses must carry their own isolate marks.
class BidiIsolationTest : public QObject {
    Q_OBJECT

private slots:
    void isolated_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rightToLeftSentence");
        QTest::addColumn<QString>("expected");
        // In an English sentence, Latin letters, digits and dots come back without marks; Arabic
        // letters or direction controls lead to wrapping. In an Arabic sentence even a Latin name
        // is wrapped.
        QTest::newRow("plain Latin in English stays as it is") << "Kids" << false << "Kids";
        QTest::newRow("digits and dots in English stay") << "v1.2.3" << false << "v1.2.3";
        QTest::newRow("Arabic name in English") << "سارة" << false << "<FSI>سارة<PDI>";
        QTest::newRow("Latin name in Arabic") << "Kids 2" << true << "<FSI>Kids 2<PDI>";
        QTest::newRow("an override is closed inside") << "<RLO>evil" << false << "<FSI><RLO>evil<PDF><PDI>";
        // Two embeddings are open at the end, so two <PDF> are added before the outer <PDI>.
        QTest::newRow("embeddings close in reverse order")
            << "<RLE>a<LRO>b" << false << "<FSI><RLE>a<LRO>b<PDF><PDF><PDI>";
        QTest::newRow("an isolate left open is closed") << "<RLI>x" << false << "<FSI><RLI>x<PDI><PDI>";
        // Left in place, the stray <PDI> would end the outer <FSI> early, and the override with
        // the y would act on the sentence around it.
        QTest::newRow("a stray terminator is dropped") << "x<PDI><RLO>y" << false << "<FSI>x<RLO>y<PDF><PDI>";
        QTest::newRow("a stray pop is dropped") << "<PDF>x" << false << "<FSI>x<PDI>";
        // The inner <PDI> ends the override along with its isolate, so no <PDF> is added for it
        // after the b.
        QTest::newRow("an isolate's end closes the embeddings inside it")
            << "<RLI><RLO>a<PDI>b" << false << "<FSI><RLI><RLO>a<PDI>b<PDI>";
        // The <PDF> has no embedding to close within the isolate, so it is dropped and the <RLI>
        // still gets its own <PDI>.
        QTest::newRow("a pop does not end an isolate") << "<RLI>a<PDF>b" << false << "<FSI><RLI>ab<PDI><PDI>";
        QTest::newRow("balanced text is kept") << "<LRI>a<PDI>" << true << "<FSI><LRI>a<PDI><PDI>";
    }
    void isolated()
    {
        QFETCH(QString, text);
        QFETCH(bool, rightToLeftSentence);
        QFETCH(QString, expected);
        QCOMPARE(tagged(isolatedOutsideText(untagged(text), rightToLeftSentence)), expected);
    }

    void namesInSentencesAreIsolated()
    {
        const AppLocalizations english{QLocale(QLocale::English)};
        const AppLocalizations arabic{QLocale(QLocale::Arabic)};
        QCOMPARE(english.enterPinFor("Kids"), QStringLiteral("Enter PIN for Kids"));
        // The sentence's closing quote and question mark stay after the name.
        QCOMPARE(tagged(english.deleteProfileTitle(untagged("<RLO>Kids"))),
            QStringLiteral("Delete \"<FSI><RLO>Kids<PDF><PDI>\"?"));
        const QString filled = tagged(arabic.deleteProfileTitle("Kids"));
        QVERIFY2(filled.contains("<FSI>Kids<PDI>"), qPrintable(filled));
        // section() gives the pattern up to {name}, so this checks that the words before the name
        // are untouched. Both sides are tagged, as the pattern may hold controls of its own.
        QVERIFY(filled.startsWith(tagged(arabic.text("deleteProfileTitle")).section("{name}", 0, 0)));
    }

    // An address inside an Arabic sentence would otherwise lose its order: "//:https".
    void arabicTextsIsolateTheirAddresses()
    {
        const MessageTable::Texts* arabic = MessageTable::instance().language(QStringLiteral("ar"));
        // QVERIFY leaves the function on failure, so the loop below never dereferences a null
        // pointer.
        QVERIFY(arabic);
        // The match stops at a blank or at U+2069, so that its end falls right on the closing mark
        // checked below.
        static const QRegularExpression address(QStringLiteral("[a-z]+://[^\\s\\x{2069}]*"));
        int addresses = 0;
        for (auto it = arabic->cbegin(); it != arabic->cend(); ++it) {
            for (const auto& match : address.globalMatch(it.value())) {
                ++addresses;
                const QString text = it.value();
                const qsizetype start = match.capturedStart();
                const qsizetype end = match.capturedEnd();
                // The address must have U+2066 directly before it and U+2069 directly after it.
                // The bounds are tested first, so at() is not called outside the text when an
                // address starts or ends it.
                QVERIFY2(start > 0 && text.at(start - 1) == QChar(0x2066) && end < text.size()
                        && text.at(end) == QChar(0x2069),
                    qPrintable(it.key() + ": " + tagged(text)));
            }
        }
        // Without the count, the test would pass unnoticed if no text matched the pattern.
        QVERIFY(addresses > 0);
    }
};

QTEST_GUILESS_MAIN(BidiIsolationTest)
#include "tst_bidi_isolation.moc"
