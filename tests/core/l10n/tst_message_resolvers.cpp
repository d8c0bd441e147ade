// The resolvers that turn failure sentences into texts, and the label formatters.

#include "arabic_localizations.h"
#include "core/l10n/app_localizations.h"

#include <QTest>

namespace {

using Resolver = QString (AppLocalizations::*)(const QString&) const;

// Has to run before the first newRow(). The rows below stream their values in this order:
// sentence, English answer, Arabic answer.
void addResolverColumns()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("arabic");
}

// A row whose sentence is recognised: both languages answer the text of `key`.
void recognised(const char* name, const QString& message, const QString& key)
{
    // Expected texts are looked up by key, so rewording a text does not break the row. A mistyped
    // key would make text() return the key itself, and the comparison would fail.
    QTest::newRow(name) << message << AppLocalizations::inEnglish().text(key) << inArabic().text(key);
}

// A row whose sentence is not recognised: both languages answer `unchanged`.
void notRecognised(const char* name, const QString& message, const QString& unchanged)
{
    // `unchanged` is given separately because the resolver may still trim the sentence or remove a
    // prefix: "  Something else  " comes back as "Something else".
    QTest::newRow(name) << message << unchanged << unchanged;
}

// Shared body of the resolver slots; QFETCH reads the current row of whichever slot is running.
// The parentheses around object.*resolver are needed, since a call binds more tightly than .*
// does. A failed comparison leaves just this helper, so calling slots should do nothing after it.
void checkResolver(Resolver resolver)
{
    QFETCH(QString, message);
    QFETCH(QString, english);
    QFETCH(QString, arabic);
    QCOMPARE((AppLocalizations::inEnglish().*resolver)(message), english);
    QCOMPARE((inArabic().*resolver)(message), arabic);
}

} // namespace

// Feeds failure sentences to the resolvers and raw values to the label formatters. Each resolver
// slot passes a member pointer to checkResolver(), which runs the same sentence through the
// English and the Arabic object. Where a text carries a number or a detail from the sentence, the
// rows mostly spell out the filled result instead of using recognised(). The formatter slots bring
// their own columns.
class MessageResolversTest : public QObject {
    Q_OBJECT

private slots:
    void resolveDeviceMessage_data()
    {
        addResolverColumns();
        // English looks the same whether or not the sentence was recognised; the Arabic column is
        // what proves that it was.
        QTest::newRow("the page's lock sentence, one day")
            << "This device cannot be removed for 1 more day."
            << "This device cannot be removed for 1 more day."
            << QStringLiteral("لا يمكن إزالة هذا الجهاز قبل 1 يوم أخرى.");
        // The cloud's wording starts with "Device", the answer with "This device": the sentence is
        // built anew from the day count instead of being passed on.
        QTest::newRow("the cloud's lock sentence, three days")
            << "Device cannot be removed for 3 more days."
            << "This device cannot be removed for 3 more days." << inArabic().deviceLockRemaining(3);
        // 007 is read as 7, and the plural follows from that number although the incoming sentence
        // says "day".
        QTest::newRow("day count read as a number")
            << "Device cannot be removed for 007 more day." << AppLocalizations::inEnglish().deviceLockRemaining(7)
            << inArabic().deviceLockRemaining(7);
        // A line break does not count as the blank between the number and "more", so the sentence
        // is returned with its line break.
        notRecognised("lock sentence over two lines", "Device cannot be removed for 3\nmore days.",
            "Device cannot be removed for 3\nmore days.");
        // The Arabic-Indic three is a digit to Unicode but is not accepted as a day count here.
        notRecognised("non-ASCII digits", QStringLiteral("Device cannot be removed for ٣ more days."),
            QStringLiteral("Device cannot be removed for ٣ more days."));
        // The sentence has the right shape, but the number does not fit: a signed 64-bit integer
        // ends at 9223372036854775807. It must come back as it was, not with a wrapped or zero
        // count.
        notRecognised("day count beyond 64 bits", "Device cannot be removed for 99999999999999999999 more days.",
            "Device cannot be removed for 99999999999999999999 more days.");
        recognised("renamed", "Device renamed successfully", "deviceRenamedSuccess");
        // Blanks and line breaks at the ends go first; otherwise the "Exception: " prefix would
        // not stand at the start.
        recognised("trimmed, prefix removed", "  Exception: Device not found.\n", "deviceErrorNotFound");
        // The beginning of the sentence is enough here, and the status after it does not appear in
        // the answer.
        recognised("server error prefix", "Server error: 502 Bad Gateway", "deviceErrorServer");
        // A null string and one of blanks alone get the same answer, so a caller without a message
        // still shows a sentence. Which text that is differs between the resolvers.
        recognised("absent", QString(), "deviceErrorNetwork");
        recognised("blank", " \t\n", "deviceErrorNetwork");
        notRecognised("other sentence", "  Something else  ", "Something else");
    }
    void resolveDeviceMessage() { checkResolver(&AppLocalizations::resolveDeviceMessage); }

    void resolveProfileError_data()
    {
        addResolverColumns();
        recognised("blanks and prefix around", "  Exception: Profile not found  ", "profileErrorNotFound");
        recognised("PIN", "Incorrect PIN", "incorrectPin");
        // Some answers are shared: this resolver uses texts whose keys belong to sign-in, so
        // changing such a text changes profile errors too.
        recognised("too many requests", "Too many requests. Please try again later.", "authErrorTooManyAttempts");
        recognised("no internet with full stop", "No internet connection.", "authErrorNoInternet");
        // The full stop is part of the sentence that is matched. resolvePlaylistError() has it the
        // other way round: it knows the sentence without the full stop and leaves the one with it
        // alone.
        notRecognised("no internet without full stop", "No internet connection", "No internet connection");
        // One prefix is taken off and the rest is compared as it stands, so a second prefix
        // prevents the match and remains in the answer.
        notRecognised("prefix removed once only", "Exception: Exception: Incorrect PIN", "Exception: Incorrect PIN");
        notRecognised("case matters", "incorrect PIN", "incorrect PIN");
        recognised("blank", "   ", "authErrorUnexpected");
    }
    void resolveProfileError() { checkResolver(&AppLocalizations::resolveProfileError); }

    void resolveAuthError_data()
    {
        addResolverColumns();
        recognised("registration", "Registration failed", "authErrorRegistrationFailed");
        recognised("cloud's credentials wording", "Invalid credentials", "authErrorInvalidCredentials");
        recognised("short device limit", "Device limit reached", "authErrorDeviceLimit");
        recognised("invalid token", "Invalid token", "authErrorSessionExpired");
        recognised("keychain locked or missing", "Secure storage unavailable", "secureStorageNotAnswering");
        recognised("reset link used",
            "This reset link has already been used. Please request a new password reset link.",
            "authErrorResetTokenUsed");
        // A known sentence followed by more words is not matched by its beginning.
        notRecognised("session expired with more words", "Session expired. Please sign in again",
            "Session expired. Please sign in again");
        recognised("absent", QString(), "authErrorUnexpected");
    }
    void resolveAuthError() { checkResolver(&AppLocalizations::resolveAuthError); }

    void resolveHomeError_data()
    {
        addResolverColumns();
        recognised("timed out", "Home load timed out", "homeLoadTimedOut");
        // The exception's name and the duration vanish from the answer.
        recognised("timeout exception", "TimeoutException: Home load timed out after 0:00:45", "homeLoadTimedOut");
        recognised("wrapped failure", "Failed to load home data: Exception: boom", "failedToLoadHomeData");
        // Containing the phrase is not enough: this sentence holds it just like the one with
        // TimeoutException does, yet it is returned as it is.
        notRecognised("timed out with a full stop", "Home load timed out.", "Home load timed out.");
        // An empty string that is not null, which counts as blank too. This resolver answers with
        // the general load failure, not the timeout.
        recognised("blank", "", "failedToLoadHomeData");
    }
    void resolveHomeError() { checkResolver(&AppLocalizations::resolveHomeError); }

    void resolveNetworkMessage_data()
    {
        addResolverColumns();
        recognised("network error", "Network error", "connectionError");
        recognised("network error with advice", "Network error. Please check your connection.", "connectionError");
        recognised("session expired", "Session expired", "authErrorSessionExpired");
        // The text after the colon can vary and is dropped; the user is told that the session has
        // expired.
        recognised("token unreadable", "Failed to read access token: keychain locked", "authErrorSessionExpired");
        recognised("blank", "  ", "connectionError");
        // One full stop more than the known "Session expired", and the sentence is passed through.
        notRecognised("other", "Session expired.", "Session expired.");
    }
    void resolveNetworkMessage() { checkResolver(&AppLocalizations::resolveNetworkMessage); }

    void resolvePlaylistError_data()
    {
        addResolverColumns();
        recognised("request failed", "Request failed", "playlistErrorRequestFailed");
        recognised("no internet without full stop", "No internet connection", "authErrorNoInternet");
        // Exact matching again, this time with the full stop as the unknown variant; compare
        // resolveProfileError().
        notRecognised("no internet with full stop", "No internet connection.", "No internet connection.");
        // A missing playlists API is reported as a connection error, without the 404.
        recognised("playlists API missing", "Playlists API returned 404 (Not Found)", "connectionError");
        recognised("blank", "\n", "playlistErrorRequestFailed");
        recognised("cloud: M3U reachable",
            "M3U URL is reachable. In-app channel lists still need Tavrin cloud catalogue API (not shipped on this "
            "stack yet).",
            "connM3uReachableProbe");
        recognised("cloud: not XMLTV", "URL did not look like XMLTV (expected <?xml or <tv).", "connNotXmltv");
        recognised("cloud: truncated M3U",
            QStringLiteral("M3U structure detected (sample may be truncated — full list not parsed)."),
            "connM3uTruncatedSample");
        // This sentence has a text of its own, with the code as part of it. Other codes arrive in
        // a different sentence, whose text takes the number as a value; see the HTTP 503 row.
        recognised("HTTP 429 by its exact rule",
            "Server returned HTTP 429 (rate limited). Wait a few minutes and try again.", "connXtreamHttp429");
        recognised("connection OK", "Connection OK", "connectionOk");
        // The count is copied as text, so 042 keeps its zero. The day count in
        // resolveDeviceMessage() is converted to a number instead, where 007 becomes 7.
        QTest::newRow("channel lines") << "Valid M3U: 042 channel line(s) parsed."
                                       << "Valid M3U: 042 channel line(s) parsed."
                                       << QStringLiteral("M3U صالح: تم تحليل 042 سطر قناة.");
        // The introduction is translated and the detail follows untouched, so an Arabic sentence
        // can end in English words.
        QTest::newRow("invalid M3U keeps the detail")
            << "Invalid M3U: missing #EXTM3U"
            << "Invalid M3U: missing #EXTM3U" << QStringLiteral("M3U غير صالح: missing #EXTM3U");
        // The detail may not run over a line end, be it \n or \r; such a message is passed through
        // whole instead of losing its second line.
        notRecognised("invalid M3U over two lines", "Invalid M3U: first\nsecond", "Invalid M3U: first\nsecond");
        notRecognised(
            "invalid M3U across a carriage return", "Invalid M3U: first\rsecond", "Invalid M3U: first\rsecond");
        // Without something after the colon the pattern does not match, so no translated
        // introduction appears with nothing behind it.
        notRecognised("invalid M3U without a detail", "Invalid M3U:", "Invalid M3U:");
        QTest::newRow("playlist HTTP code")
            << "Could not fetch playlist (HTTP 404)."
            << "Could not fetch playlist (HTTP 404)." << QStringLiteral("تعذّر جلب القائمة (HTTP 404).");
        QTest::newRow("guide HTTP code") << "Could not fetch guide (HTTP 500)."
                                         << "Could not fetch guide (HTTP 500)."
                                         << QStringLiteral("تعذّر جلب الدليل (HTTP 500).");
        // The reason after the colon is kept in both languages, as in the two rows that follow.
        QTest::newRow("server unreachable") << "Could not reach the server: Connection refused"
                                            << "Could not reach the server: Connection refused"
                                            << QStringLiteral("تعذّر الوصول إلى الخادم: Connection refused");
        QTest::newRow("catalogue API after login")
            << "Login worked but catalogue API failed: HTTP 500"
            << "Login worked but catalogue API failed: HTTP 500"
            << QStringLiteral("نجح تسجيل الدخول لكن واجهة الفهرس فشلت: HTTP 500");
        QTest::newRow("probe failed") << "Catalogue probe failed: timeout"
                                      << "Catalogue probe failed: timeout" << QStringLiteral("فشل فحص الفهرس: timeout");
        QTest::newRow("any other HTTP status") << "Server returned HTTP 503. Check the URL and port."
                                               << "Server returned HTTP 503. Check the URL and port."
                                               << QStringLiteral("أعاد الخادم HTTP 503. تحقق من الرابط والمنفذ.");
        // The code must consist of digits; 5x3 makes the whole sentence unknown.
        notRecognised("status with letters", "Server returned HTTP 5x3. Check the URL and port.",
            "Server returned HTTP 5x3. Check the URL and port.");
    }
    void resolvePlaylistError() { checkResolver(&AppLocalizations::resolvePlaylistError); }

    void resolveAnyUserMessage_data()
    {
        addResolverColumns();
        // The chain removes one prefix, the device resolver the second; its answer differs
        // from the chain's text and is shown as it is, untranslated.
        notRecognised("two exception prefixes", "Exception: Exception: Incorrect PIN", "Incorrect PIN");
        // The chain takes an answer equal to the sentence as not recognised. In English the device
        // resolver answers with just this sentence, so the chain moves on and ends at
        // connectionError(). In Arabic the device answer differs from the sentence and is taken at
        // once. That is why the two columns name different texts.
        QTest::newRow("English result equal to its sentence goes on to the next resolver")
            << "Network error. Please check your connection." << AppLocalizations::inEnglish().connectionError()
            << inArabic().deviceErrorNetwork();
        // The English text equals the sentence, so that column cannot tell recognised from
        // unknown; the Arabic one can.
        QTest::newRow("registration failed") << "Registration failed"
                                             << "Registration failed" << inArabic().authErrorRegistrationFailed();
        recognised("profile sentence", "Exception: Cannot delete the last profile", "profileErrorCannotDeleteLast");
        recognised("playlist sentence", "Connection test failed.", "connectionTestFailed");
        recognised("network fallback", "Failed to read access token: locked", "authErrorSessionExpired");
        // The answer is connectionError, as in resolveNetworkMessage(), and not the
        // deviceErrorNetwork that resolveDeviceMessage() gives for a blank message. Blank input is
        // therefore not simply handed to the device resolver.
        recognised("blank", " ", "connectionError");
        notRecognised("unknown", " Boom ", "Boom");
    }
    void resolveAnyUserMessage() { checkResolver(&AppLocalizations::resolveAnyUserMessage); }

    // Minutes are shown in the largest unit that the rules allow without a remainder. The casts
    // are needed because a value must have exactly the type of its column, and a bare 0 is an int.
    void autoRefreshLabelForMinutes_data()
    {
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("off") << qint64(0) << "Off";
        // Zero and negative values both mean that no refresh is set.
        QTest::newRow("negative") << qint64(-5) << "Off";
        QTest::newRow("one minute") << qint64(1) << "Every 1 min";
        QTest::newRow("59 minutes") << qint64(59) << "Every 59 min";
        QTest::newRow("one hour") << qint64(60) << "Every 1 hour";
        // 90 is not a multiple of 60, so it stays in minutes and is not rounded to one or two
        // hours.
        QTest::newRow("90 minutes") << qint64(90) << "Every 90 min";
        QTest::newRow("three hours") << qint64(180) << "Every 3 hours";
        QTest::newRow("23 hours") << qint64(1380) << "Every 23 hours";
        QTest::newRow("12 hours") << qint64(720) << "Every 12 hours";
        // A single day has its own label, which is neither "Every 24 hours" nor "Every 1 days".
        QTest::newRow("a day") << qint64(1440) << "Daily (24 hours)";
        // 1500 is 25 full hours, but hours are used just below a day. It is no multiple of 1440
        // either, so minutes are left.
        QTest::newRow("25 hours") << qint64(1500) << "Every 1500 min";
        QTest::newRow("two days") << qint64(2880) << "Every 2 days";
        QTest::newRow("three days") << qint64(4320) << "Every 3 days";
        QTest::newRow("four days") << qint64(5760) << "Every 4 days";
        // 10080 / 1440 = 7; a week has no label of its own and is counted in days.
        QTest::newRow("a week") << qint64(10080) << "Every 7 days";
    }
    void autoRefreshLabelForMinutes()
    {
        QFETCH(qint64, minutes);
        QFETCH(QString, expected);
        QCOMPARE(AppLocalizations::inEnglish().autoRefreshLabelForMinutes(minutes), expected);
    }

    void catalogProbeLine_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        // Stands for a count that is not known, which is different from a count of 0.
        const auto none = std::nullopt;
        QTest::newRow("both counts") << AppLocalizations::inEnglish().catalogProbeLine(QStringLiteral("Live"), 1200, 35)
                                     << "Live: 1200 items in 35 categories";
        QTest::newRow("categories only") << AppLocalizations::inEnglish().catalogProbeLine(QStringLiteral("Movies"),
            none, 12) << "Movies: 12 categories";
        // Zero is a known count and is shown; testing the number itself instead of its presence
        // would lose this line.
        QTest::newRow("zero items") << AppLocalizations::inEnglish().catalogProbeLine(QStringLiteral("Series"), 0, none)
                                    << "Series: 0 items";
        // With nothing to count, the line is empty and drops the label as well, so no lone "Live:"
        // remains.
        QTest::newRow("no counts") << AppLocalizations::inEnglish().catalogProbeLine(QStringLiteral("Live"), none, none)
                                   << "";
        QTest::newRow("Arabic") << inArabic().catalogProbeLine(QStringLiteral("مباشر"), 1200, 35)
                                << QStringLiteral("مباشر: 1200 عنصر في 35 تصنيف");
    }
    void catalogProbeLine()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void deviceDisplayName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("trimmed") << "  Living room TV \n"
                                 << "Living room TV";
        // The name is trimmed before it is compared with the placeholder, which is then replaced
        // by the translated text. A blank name gets the same text.
        QTest::newRow("placeholder name") << " Unknown Device " << inArabic().unknownDeviceName();
        QTest::newRow("blank") << "   " << inArabic().unknownDeviceName();
        // The comparison respects case, so this counts as a name someone chose and stays
        // untranslated even in Arabic.
        QTest::newRow("small d is a real name") << "Unknown device"
                                                << "Unknown device";
    }
    void deviceDisplayName()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(inArabic().deviceDisplayName(name), expected);
    }

    void resolveTrackLabel_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("arabic");
        // There is no placeholder for a missing label: absent and blank both give an empty string,
        // unlike a blank device name.
        QTest::newRow("absent") << QString() << ""
                                << "";
        QTest::newRow("blank") << "  "
                               << ""
                               << "";
        QTest::newRow("unknown") << " Unknown "
                                 << "Unknown" << QStringLiteral("غير معروف");
        QTest::newRow("default") << "Default"
                                 << "Default" << QStringLiteral("افتراضي");
        // The marker in parentheses is replaced within the label, while the language name before
        // it stays as delivered. The blank at the end is trimmed.
        QTest::newRow("dubbed") << "Deutsch (Dubbed) "
                                << "Deutsch (Dubbed)" << QStringLiteral("Deutsch (مدبلج)");
        // Several markers in one label are translated independently, and their order is kept.
        QTest::newRow("every marker") << "English (Forced) (Description)"
                                      << "English (Forced) (Description)"
                                      << QStringLiteral("English (إجباري) (وصف صوتي)");
        // "Unknown" is translated when it is the whole label; followed by a marker it is treated
        // like a track name, and the marker alone changes.
        QTest::newRow("unknown with a marker") << "Unknown (Dubbed)"
                                               << "Unknown (Dubbed)" << QStringLiteral("Unknown (مدبلج)");
    }
    void resolveTrackLabel()
    {
        QFETCH(QString, label);
        QFETCH(QString, english);
        QFETCH(QString, arabic);
        QCOMPARE(AppLocalizations::inEnglish().resolveTrackLabel(label), english);
        QCOMPARE(inArabic().resolveTrackLabel(label), arabic);
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(MessageResolversTest)
#include "tst_message_resolvers.moc"
