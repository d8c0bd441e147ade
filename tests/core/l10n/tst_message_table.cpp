// The message table as data: both languages complete, in step and really translated.

#include "build_config.h"
#include "core/l10n/message_table.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// Names are returned without braces and as a set, so order and repeats do not count: "{a} of {b}"
// and "{b}: {a}, {a}" both give {a, b}. A translation may therefore move or repeat a placeholder,
// but not drop, add or rename one.
QSet<QString> placeholdersOf(const QString& text)
{
    // A name is made of ASCII letters alone, so "{0}" or "{item_id}" does not count as a
    // placeholder in the tests below. Being static, the pattern is compiled once for the many
    // texts it is run on.
    static const QRegularExpression token(QStringLiteral("\\{([A-Za-z]+)\\}"));
    QSet<QString> names;
    for (const QRegularExpressionMatch& match : token.globalMatch(text)) {
        names.insert(match.captured(1));
    }
    return names;
}

QSet<QString> keysOf(const MessageTable::Texts& texts)
{
    // The list needs a name of its own: begin() and end() must come from one container, and two
    // calls of texts.keys() would give iterators into two temporaries.
    const QList<QString> keys = texts.keys();
    return {keys.begin(), keys.end()};
}

// Letters outside placeholders; "S{season}" and "E{episode}" stay Latin in Arabic too.
bool hasLetters(QString text)
{
    // One S or E directly before the brace goes together with the placeholder, so "S{season}
    // E{episode}" shrinks to a space and counts as having no letters. Without this, such a text
    // would be reported as untranslated.
    text.remove(QRegularExpression(QStringLiteral("[SE]?\\{[A-Za-z]+\\}")));
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// One character of the Arabic script is enough, so a sentence that keeps a Latin name inside it
// still passes.
bool hasArabicLetters(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Arabic; });
}

} // namespace

class MessageTableTest : public QObject {
    Q_OBJECT

private:
    const MessageTable& table = MessageTable::instance();
    // Both accessors dereference the lookup without a check. That rests on initTestCase(), which
    // proves both languages present first; when it fails, Qt Test runs none of the test functions.
    const MessageTable::Texts& english() const { return *table.language(QStringLiteral("en")); }
    const MessageTable::Texts& arabic() const { return *table.language(QStringLiteral("ar")); }

private slots:
    void initTestCase()
    {
        QVERIFY(table.language(QStringLiteral("en")));
        QVERIFY(table.language(QStringLiteral("ar")));
        // The tests below compare English with Arabic by name, so a third language would go
        // unchecked; this count makes adding one fail here first.
        QCOMPARE(table.languages().size(), 2);
    }

    void bothLanguagesHoldTheSameKeysWithTheSamePlaceholders()
    {
        // Comparing the two key sets cannot notice a key lost from both languages at once; the
        // fixed number does. Adding or removing a text means changing it too.
        QCOMPARE(english().size(), 662);
        // A failed QCOMPARE leaves the function, so the loop below runs only with equal key sets.
        // Otherwise value() would give an empty text for a missing key and report it as a
        // placeholder mismatch.
        QCOMPARE(keysOf(arabic()), keysOf(english()));

        // Mismatches are collected rather than failing at the first, so one run names them all.
        QStringList mismatched;
        for (auto it = english().begin(); it != english().end(); ++it) {
            if (placeholdersOf(it.value()) != placeholdersOf(arabic().value(it.key()))) {
                mismatched << it.key();
            }
        }
        QVERIFY2(mismatched.isEmpty(), qPrintable(mismatched.join(u", ")));
    }

    // Only texts that an accessor or a resolver fills may hold placeholders: any other
    // text is shown as stored, and a token in it would reach the screen.
    void placeholdersAppearOnlyInTextsThatAreFilled()
    {
        // The comparison at the end is exact in both directions: a key listed here whose English
        // text has lost its placeholder fails just as an unlisted key that gained one. A new text
        // with a placeholder needs its key added here, together with the code that fills it.
        const QSet<QString> filled{
            QStringLiteral("appUpdateBody"),
            QStringLiteral("appUpdateUpToDate"),
            QStringLiteral("resumeBulletDetail"),
            QStringLiteral("deviceLockRemaining"),
            QStringLiteral("resumeChoiceMessage"),
            QStringLiteral("expiresAt"),
            QStringLiteral("rewindSeconds"),
            QStringLiteral("forwardSeconds"),
            QStringLiteral("playerTrackId"),
            QStringLiteral("chipCategoriesCount"),
            QStringLiteral("episodeListStatus"),
            QStringLiteral("episodeNumberLabel"),
            QStringLiteral("seekIntervalSeconds"),
            QStringLiteral("sectionIsEmpty"),
            QStringLiteral("ratedLine"),
            QStringLiteral("castLine"),
            QStringLiteral("directorLine"),
            QStringLiteral("passwordResetSentTo"),
            QStringLiteral("dateDmy"),
            QStringLiteral("daysAgo"),
            QStringLiteral("hoursAgo"),
            QStringLiteral("minutesAgo"),
            QStringLiteral("removableInDays"),
            QStringLiteral("removeDeviceMessage"),
            QStringLiteral("deviceLockedBody"),
            QStringLiteral("episodeRowTitle"),
            QStringLiteral("seasonCount"),
            QStringLiteral("playlistProbeSnack"),
            QStringLiteral("deletePlaylistTitle"),
            QStringLiteral("switchedTo"),
            QStringLiteral("playlistAutoReloadSnackOn"),
            QStringLiteral("profileRemoved"),
            QStringLiteral("deleteProfileTitle"),
            QStringLiteral("enterPinFor"),
            QStringLiteral("loadingContentCounter"),
            QStringLiteral("searchNoResults"),
            QStringLiteral("seasonEpisodeLine"),
            QStringLiteral("seriesSeasonAppBar"),
            QStringLiteral("seasonNumberLabel"),
            QStringLiteral("inProgressCount"),
            QStringLiteral("watchedCount"),
            QStringLiteral("episodeCount"),
            QStringLiteral("resumeSeriesEpisode"),
            QStringLiteral("continueSeriesEpisode"),
            // Filled by the interval label and the playlist resolver.
            QStringLiteral("arEveryNMin"),
            QStringLiteral("arEveryNHours"),
            QStringLiteral("arEveryNDays"),
            QStringLiteral("connValidM3uLines"),
            QStringLiteral("connInvalidM3u"),
            QStringLiteral("connFetchPlaylistHttp"),
            QStringLiteral("connFetchGuideHttp"),
            QStringLiteral("connReachServer"),
            QStringLiteral("connLoginCatalogueFailed"),
            QStringLiteral("connCatalogueProbeFailed"),
            QStringLiteral("connXtreamHttpStatus"),
        };
        QSet<QString> withPlaceholders;
        // English alone is scanned, because the test above already holds the Arabic placeholders
        // equal to the English ones.
        for (auto it = english().begin(); it != english().end(); ++it) {
            if (!placeholdersOf(it.value()).isEmpty()) {
                withPlaceholders.insert(it.key());
            }
        }
        QCOMPARE(withPlaceholders, filled);
    }

    // A text with words in English has words in Arabic: nothing left untranslated.
    void everyArabicTextIsWrittenInArabic()
    {
        QStringList untranslated;
        for (auto it = english().begin(); it != english().end(); ++it) {
            const QString& translation = arabic().value(it.key());
            // The English text decides whether a translation is due: one made of digits, signs or
            // placeholders alone has no letters and may stay the same in Arabic.
            if (hasLetters(it.value()) && !hasArabicLetters(translation)) {
                untranslated << it.key();
            }
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u", ")));
    }

    void textsNamingTheWebSiteCarryItsConfiguredAddress()
    {
        QString address = QString::fromUtf8(tavrin::build::webUrl);
        while (address.endsWith(u'/')) {
            address.chop(1);
        }
        // The loop goes over pointers, since an initializer list cannot hold references and
        // listing the objects themselves would copy both tables.
        for (const auto* texts : {&english(), &arabic()}) {
            for (const QString& key :
                {QStringLiteral("appUpdateBody"), QStringLiteral("pairStep1"), QStringLiteral("pointCameraAtQr")}) {
                QVERIFY2(texts->value(key).contains(address), qPrintable(key));
            }
            // Here the whole table is searched, not just the three keys above: a token left
            // unreplaced in either language would be shown to the viewer.
            for (const QString& text : *texts) {
                QVERIFY2(!text.contains(u"%WEB_URL%"), qPrintable(text));
            }
        }
        QVERIFY(english().value(QStringLiteral("pointCameraAtQr")).contains(address + QStringLiteral("/pair")));
    }

    void malformedEntriesAreLeftOut()
    {
        // Each entry is broken in its own way: "ok" has a number as its Arabic text, "list" is an
        // array instead of an object, and "empty" names no language. Just the English text of "ok"
        // survives, with the address put in place of its token.
        const MessageTable fixture
            = MessageTable::fromJson(R"({"ok": {"en": "Fine %WEB_URL%/x", "ar": 5}, "list": ["en"], "empty": {}})",
                QStringLiteral("https://w.test"));
        // Arabic appears in the input but has no usable text, so it must not be listed as a
        // language.
        QCOMPARE(fixture.languages(), QStringList{QStringLiteral("en")});
        QCOMPARE(*fixture.language(QStringLiteral("en")),
            (MessageTable::Texts{{QStringLiteral("ok"), QStringLiteral("Fine https://w.test/x")}}));

        // Input that is not JSON at all gives a table without languages.
        QVERIFY(MessageTable::fromJson("not json", {}).languages().isEmpty());
    }
};

QTEST_GUILESS_MAIN(MessageTableTest)
#include "tst_message_table.moc"
