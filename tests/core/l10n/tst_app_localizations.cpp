// Lookup with its fallbacks, and the accessors that fill placeholders.

#include "arabic_localizations.h"
#include "build_config.h"
#include "core/l10n/app_localizations.h"

#include <QRegularExpression>
#include <QTest>

// Checks AppLocalizations from two sides: looking up a text by key with its fallbacks, and the
// accessors that put values into placeholders. A slot with a _data twin runs once for each of its
// rows, the others run once. The lookup tests build their own object from a locale name or a small
// JSON table. The accessor rows call the shared English and Arabic objects while the table is
// being filled, so their paired slot merely compares two finished strings.
class AppLocalizationsTest : public QObject {
    Q_OBJECT

private slots:
    // The language part of the locale decides: ar_SA reads the same text as ar, and fr_FR gets the
    // English one.
    void looksUpTheLanguageThenEnglishThenTheKey_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("isArabic");
        QTest::newRow("Arabic") << "ar"
                                << "signOut" << QStringLiteral("تسجيل الخروج") << true;
        QTest::newRow("Arabic with a country") << "ar_SA"
                                               << "signOut" << QStringLiteral("تسجيل الخروج") << true;
        QTest::newRow("English") << "en_GB"
                                 << "signOut"
                                 << "Sign Out" << false;
        QTest::newRow("another language") << "fr_FR"
                                          << "signOut"
                                          << "Sign Out" << false;
        // isArabic() follows the locale and not the origin of the text: here the lookup ends at
        // the key itself, yet the object still counts as Arabic.
        QTest::newRow("key in no language") << "ar"
                                            << "noSuchMessage"
                                            << "noSuchMessage" << true;
        // text() returns the pattern unfilled; putting a name in place of {name} is left to
        // accessors such as enterPinFor().
        QTest::newRow("placeholders kept") << "en"
                                           << "enterPinFor"
                                           << "Enter PIN for {name}" << false;
    }

    void looksUpTheLanguageThenEnglishThenTheKey()
    {
        QFETCH(QString, locale);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QFETCH(bool, isArabic);
        // The braces matter: with parentheses, l10n(QLocale(locale)) would declare a function with
        // a parameter named locale, and the comparisons below would not compile.
        const AppLocalizations l10n{QLocale(locale)};
        QCOMPARE(l10n.text(key), expected);
        QCOMPARE(l10n.isArabic(), isArabic);
    }

    void aKeyMissingFromTheLanguageFallsBackToEnglish()
    {
        // A table of its own guarantees a key with English and no Arabic, whatever the app's real
        // texts contain. It is declared before l10n and so outlives it.
        const MessageTable table = MessageTable::fromJson(
            R"({"both": {"en": "Both", "ar": "كلاهما"}, "onlyEnglish": {"en": "Only English"}})", {});
        const AppLocalizations l10n{QLocale(QStringLiteral("ar")), table};
        QCOMPARE(l10n.text(QStringLiteral("both")), QStringLiteral("كلاهما"));
        QCOMPARE(l10n.text(QStringLiteral("onlyEnglish")), QStringLiteral("Only English"));
        QCOMPARE(l10n.text(QStringLiteral("neither")), QStringLiteral("neither"));
    }

    // of() has to answer for a null pointer and for a plain QObject without a parent, in English
    // both times.
    void outsideAViewTextsAreEnglish()
    {
        QObject serviceObject;
        QCOMPARE(AppLocalizations::of(nullptr).languageCode(), QStringLiteral("en"));
        QCOMPARE(AppLocalizations::of(&serviceObject).signOut(), QStringLiteral("Sign Out"));
    }

    // error() without an argument gives the bare word; the overload with an argument adds a detail
    // after it. delete_ has its underscore because delete is a C++ keyword. The blank at the end
    // of "Who's " is part of the text, so trimming texts on loading would break this.
    void gettersReadTheirKey()
    {
        QCOMPARE(inArabic().error(), QStringLiteral("خطأ"));
        QCOMPARE(AppLocalizations::inEnglish().delete_(), QStringLiteral("Delete"));
        QCOMPARE(AppLocalizations::inEnglish().whosWatchingPrefix(), QStringLiteral("Who's "));
    }

    void accessorsFillTheirPlaceholders_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one day") << AppLocalizations::inEnglish().deviceLockRemaining(1)
                                 << "This device cannot be removed for 1 more day.";
        QTest::newRow("two days") << AppLocalizations::inEnglish().deviceLockRemaining(2)
                                  << "This device cannot be removed for 2 more days.";
        // The singular is for exactly 1; zero takes the plural form, as 2 does.
        QTest::newRow("zero days") << AppLocalizations::inEnglish().deviceLockRemaining(0)
                                   << "This device cannot be removed for 0 more days.";
        // Negative numbers are not clamped: -1 goes into the sentence with its sign and takes the
        // plural.
        QTest::newRow("negative days") << AppLocalizations::inEnglish().removableInDays(-1) << "Removable in -1 days";
        QTest::newRow("one day in Arabic")
            << inArabic().removableInDays(1) << QStringLiteral("قابل للإزالة خلال 1 يوم");
        // The 3 comes from the argument, while the 30 in the second paragraph is fixed text.
        QTest::newRow("lock body keeps its second paragraph")
            << AppLocalizations::inEnglish().deviceLockedBody(3)
            << "This device was recently added and cannot be removed for 3 more days.\n\n"
               "Devices are locked for 30 days after being added to prevent abuse of device limits.";
        // Unlike deviceLockRemaining(), this accessor has no singular, so 1 gives "1 seasons".
        QTest::newRow("counts have one form") << AppLocalizations::inEnglish().seasonCount(1) << "1 seasons";
        // Numbers go in as plain digits in both languages: neither group separators nor
        // Arabic-Indic digits.
        QTest::newRow("ASCII digits without grouping in Arabic")
            << inArabic().episodeCount(1234567) << QStringLiteral("1234567 حلقة");
        QTest::newRow("date without leading zeros") << AppLocalizations::inEnglish().dateDmy(5, 3, 2025) << "5/3/2025";
        // The title goes in after season and episode, so a {season} inside it is no longer
        // replaced. Filling it earlier would give "The 1 finale".
        QTest::newRow("title inserted last keeps its tokens") << AppLocalizations::inEnglish().episodeRowTitle(
            1, 2, QStringLiteral("The {season} finale")) << "S1 · E2 · The {season} finale";
        // The opposite case: the first value is itself "{detail}" and goes in before the detail
        // does, so the text becomes "{detail}: {detail}" and the next fill turns both into OK.
        QTest::newRow("earlier value meets later tokens")
            << AppLocalizations::inEnglish().playlistProbeSnack(QStringLiteral("{detail}"), QStringLiteral("OK"))
            << "OK: OK";
        QTest::newRow("error in English")
            << AppLocalizations::inEnglish().error(QStringLiteral("Movie not found")) << "Error: Movie not found";
        QTest::newRow("error in Arabic") << inArabic().error(QStringLiteral("x")) << QStringLiteral("خطأ: x");
        QTest::newRow("chip reads the categories count") << inArabic().chipSublabel(12) << QStringLiteral("12 تصنيفات");
        QTest::newRow("switched to a playlist")
            << AppLocalizations::inEnglish().switchedToPlaylist(QStringLiteral("Home")) << "Switched to \"Home\"";
        QTest::newRow("auto-reload snack")
            << AppLocalizations::inEnglish().playlistArSnackOn(QStringLiteral("Every 12 hours"))
            << "Playlist auto-reload: Every 12 hours (active playlist, while the app is open).";
        QTest::newRow("negative minutes") << AppLocalizations::inEnglish().minutesAgo(-5) << "-5m ago";
        QTest::newRow("season and episode")
            << inArabic().seasonEpisodeLine(2, 10) << QStringLiteral("الموسم 2 • الحلقة 10");
        // The address comes from the build configuration, so the expected text is built from the
        // same constant. Slashes at its end are cut off, since they would stand between the
        // address and the full stop.
        QTest::newRow("update body names the web site")
            << AppLocalizations::inEnglish().appUpdateBody(QStringLiteral("1.0"), QStringLiteral("1.1"))
            << QStringLiteral("You are on 1.0. Version 1.1 is available on %1.")
                   .arg(QString::fromUtf8(tavrin::build::webUrl).remove(QRegularExpression(QStringLiteral("/+$"))));
    }

    void accessorsFillTheirPlaceholders()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }
};

QTEST_GUILESS_MAIN(AppLocalizationsTest)
#include "tst_app_localizations.moc"
