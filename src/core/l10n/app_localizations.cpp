/*
 * Supplies the interface texts in the viewer's language, fills their placeholders, and translates
 * known English sentences from the cloud and the app. A key is looked up in the chosen language,
 * then in English, and is shown itself if both lack it. The resolvers strip an exception prefix,
 * compare the sentence with fixed lists and patterns, and return it unchanged when nothing fits.
 * resolveAnyUserMessage relies on that unchanged return to try one resolver after another.
 */
#include "core/l10n/app_localizations.h"

#include "core/l10n/bidi_isolation.h"
#include "core/l10n/messages.h"

#include <QQmlEngine>
#include <QRegularExpression>

namespace {

// Also the fallback language: each instance keeps the texts under this code beside those of its
// own language.
const QString englishCode = QStringLiteral("en");

// Only the language counts; region and script are dropped, so en_GB and en_US both give "en".
QString languageCodeOf(const QLocale& locale)
{
    return QLocale::languageToCode(locale.language());
}

// Gives ASCII digits without grouping in either language: 1234567 stays "1234567" inside an Arabic
// text too.
QString decimal(qint64 value)
{
    return QString::number(value);
}

// A name, title or address from outside, ready to be placed in a text of `l10n`.
QString outside(const AppLocalizations& l10n, const QString& text)
{
    // The flag tells the helper which way the surrounding text runs, taken from the interface
    // language and not from the inserted text.
    return isolatedOutsideText(text, l10n.locale().textDirection() == Qt::RightToLeft);
}

// Both members are views and own nothing. The rule lists build them from string literals, which
// last for the whole run; a view of a temporary string would dangle.
struct Rule {
    QStringView sentence;
    QStringView key;
};

// The key of the first rule whose sentence equals `text`.
std::optional<QString> exactMatch(std::initializer_list<Rule> rules, const QString& text)
{
    // The comparison is exact and case-sensitive, so a missing full stop is enough to miss a rule.
    for (const Rule& rule : rules) {
        if (text == rule.sentence) {
            return rule.key.toString();
        }
    }
    return std::nullopt;
}

// Whole-text patterns: anchored at both ends, and a dot never crosses a line break of
// any kind (CR, LF, NEL, the Unicode line and paragraph separators). Digits are written
// [0-9] so that only ASCII digits count.
QRegularExpression wholeText(const QString& pattern)
{
    // PCRE accepts (*ANY) only at the very start of a pattern, so it is put before the anchored
    // form and not inside it.
    return QRegularExpression(QStringLiteral("(*ANY)") + QRegularExpression::anchoredPattern(pattern));
}

} // namespace

// The look-up of m_texts uses m_languageCode, so the class must declare the code before the texts:
// members are initialised in the order of their declaration, not of this list.
AppLocalizations::AppLocalizations(const QLocale& locale, const MessageTable& table)
    : m_locale(locale)
    , m_languageCode(languageCodeOf(locale))
    , m_texts(table.language(m_languageCode))
    , m_englishTexts(table.language(englishCode))
{ }

// A null `place` skips the loop and gives English.
AppLocalizations AppLocalizations::of(const QObject* place)
{
    // A helper object made in C++ by a view's controller has no engine of its own: it
    // speaks the language of the nearest owner the view made.
    for (const QObject* owner = place; owner; owner = owner->parent()) {
        // The first owner with an engine ends the search either way. If that engine has no
        // messages, the break leads to English and no farther owner is asked.
        if (QQmlEngine* engine = qmlEngine(owner)) {
            if (const Messages* messages = Messages::forEngine(*engine)) {
                return messages->localizations();
            }
            break;
        }
    }
    return inEnglish();
}

const AppLocalizations& AppLocalizations::inEnglish()
{
    // Built on the first call and kept for the rest of the run, so callers may hold on to the
    // reference.
    static const AppLocalizations instance{QLocale(QLocale::English)};
    return instance;
}

bool AppLocalizations::isSupported(const QLocale& locale)
{
    // The region plays no part, so ar_EG and ar_SA are both supported.
    const QString code = languageCodeOf(locale);
    return code == u"en" || code == u"ar";
}

// The fallback works key by key: one key missing from the Arabic texts is shown in English while
// its neighbours stay Arabic. A misspelt key comes back as it is and shows on screen.
QString AppLocalizations::text(const QString& key) const
{
    for (const MessageTable::Texts* texts : {m_texts, m_englishTexts}) {
        // Either pointer can be null, so each is tested before use.
        if (texts) {
            const auto found = texts->constFind(key);
            if (found != texts->constEnd()) {
                return found.value();
            }
        }
    }
    return key;
}

QString AppLocalizations::filled(const QString& key, std::initializer_list<Fill> fills) const
{
    // Each value is inserted into the text produced so far, in the given order, so a
    // value can itself hold a token that a later fill replaces.
    QString result = text(key);
    for (const Fill& fill : fills) {
        // Replaces each occurrence of the token, and does nothing when the text lacks it. A
        // translation may therefore repeat a placeholder or leave it out.
        result.replace(QLatin1String(fill.token), fill.value);
    }
    return result;
}

// Only exactly 1 takes the singular word; 0, 2 and 11 all take the plural one, whatever the
// language. The unit is a separate placeholder, so the translation decides where it stands.
QString AppLocalizations::withDayUnit(const QString& key, qint64 days) const
{
    return filled(key, {{"{days}", decimal(days)}, {"{dayUnit}", days == 1 ? daySingular() : dayPlural()}});
}

// --- Texts with placeholders ---

QString AppLocalizations::appUpdateBody(const QString& current, const QString& latest) const
{
    // Version strings are not part of the translation, so both are isolated before they join a
    // sentence that may run right to left.
    return filled(QStringLiteral("appUpdateBody"),
        {{"{current}", outside(*this, current)}, {"{latest}", outside(*this, latest)}});
}

QString AppLocalizations::appUpdateUpToDate(const QString& version) const
{
    return filled(QStringLiteral("appUpdateUpToDate"), {{"{version}", outside(*this, version)}});
}

QString AppLocalizations::error(const QString& message) const
{
    // Joined in code and not through a placeholder, so word, colon and message keep this order in
    // each language. The message goes in without isolation.
    return error() + QStringLiteral(": ") + message;
}

QString AppLocalizations::resumeBulletDetail(const QString& detail) const
{
    // The detail is inserted as passed. Episode::continueResumeSubtitleFor hands over a joined
    // line such as "S2 · E5 · Pilot".
    return filled(QStringLiteral("resumeBulletDetail"), {{"{detail}", detail}});
}

QString AppLocalizations::deviceLockRemaining(qint64 days) const
{
    return withDayUnit(QStringLiteral("deviceLockRemaining"), days);
}

QString AppLocalizations::resumeChoiceMessage(const QString& leftOff) const
{
    // leftOff must arrive ready to show, as it is neither formatted nor isolated here. The same
    // holds for the time in expiresAt, the id in playerTrackId and the rating in ratedLine.
    return filled(QStringLiteral("resumeChoiceMessage"), {{"{leftOff}", leftOff}});
}

QString AppLocalizations::expiresAt(const QString& time) const
{
    return filled(QStringLiteral("expiresAt"), {{"{time}", time}});
}

QString AppLocalizations::rewindSeconds(qint64 seconds) const
{
    return filled(QStringLiteral("rewindSeconds"), {{"{seconds}", decimal(seconds)}});
}

QString AppLocalizations::forwardSeconds(qint64 seconds) const
{
    return filled(QStringLiteral("forwardSeconds"), {{"{seconds}", decimal(seconds)}});
}

QString AppLocalizations::playerTrackId(const QString& id) const
{
    return filled(QStringLiteral("playerTrackId"), {{"{id}", id}});
}

QString AppLocalizations::chipSublabel(qint64 n) const
{
    // The key differs from the method's name. It must equal the key in the message table, or the
    // look-up fails and the key itself is shown.
    return filled(QStringLiteral("chipCategoriesCount"), {{"{n}", decimal(n)}});
}

QString AppLocalizations::episodeListStatus(const QString& base, const QString& status) const
{
    return filled(QStringLiteral("episodeListStatus"), {{"{base}", base}, {"{status}", status}});
}

QString AppLocalizations::episodeNumberLabel(qint64 n) const
{
    return filled(QStringLiteral("episodeNumberLabel"), {{"{n}", decimal(n)}});
}

QString AppLocalizations::seekIntervalSeconds(qint64 seconds) const
{
    return filled(QStringLiteral("seekIntervalSeconds"), {{"{seconds}", decimal(seconds)}});
}

QString AppLocalizations::sectionIsEmpty(const QString& name) const
{
    return filled(QStringLiteral("sectionIsEmpty"), {{"{name}", outside(*this, name)}});
}

QString AppLocalizations::ratedLine(const QString& rating) const
{
    return filled(QStringLiteral("ratedLine"), {{"{rating}", rating}});
}

QString AppLocalizations::castLine(const QString& names) const
{
    // `names` is one joined string and is isolated as a whole, not name by name.
    return filled(QStringLiteral("castLine"), {{"{names}", outside(*this, names)}});
}

QString AppLocalizations::directorLine(const QString& name) const
{
    return filled(QStringLiteral("directorLine"), {{"{name}", outside(*this, name)}});
}

QString AppLocalizations::passwordResetSentTo(const QString& email) const
{
    return filled(QStringLiteral("passwordResetSentTo"), {{"{email}", outside(*this, email)}});
}

QString AppLocalizations::dateDmy(qint64 d, qint64 m, qint64 y) const
{
    // The translation sets the order of day, month and year. No zeros are added, so the third
    // month is filled in as 3 and not 03.
    return filled(QStringLiteral("dateDmy"), {{"{d}", decimal(d)}, {"{m}", decimal(m)}, {"{y}", decimal(y)}});
}

QString AppLocalizations::daysAgo(qint64 n) const
{
    return filled(QStringLiteral("daysAgo"), {{"{n}", decimal(n)}});
}

QString AppLocalizations::hoursAgo(qint64 n) const
{
    return filled(QStringLiteral("hoursAgo"), {{"{n}", decimal(n)}});
}

QString AppLocalizations::minutesAgo(qint64 n) const
{
    return filled(QStringLiteral("minutesAgo"), {{"{n}", decimal(n)}});
}

QString AppLocalizations::removableInDays(qint64 days) const
{
    return withDayUnit(QStringLiteral("removableInDays"), days);
}

QString AppLocalizations::removeDeviceMessage(const QString& name) const
{
    return filled(QStringLiteral("removeDeviceMessage"), {{"{name}", outside(*this, name)}});
}

QString AppLocalizations::deviceLockedBody(qint64 days) const
{
    return withDayUnit(QStringLiteral("deviceLockedBody"), days);
}

QString AppLocalizations::episodeRowTitle(qint64 season, qint64 episode, const QString& title) const
{
    // The title is filled in last, so a title that itself contains {season} or {episode} keeps
    // those words: their replacements have already run.
    return filled(QStringLiteral("episodeRowTitle"),
        {{"{season}", decimal(season)}, {"{episode}", decimal(episode)}, {"{title}", outside(*this, title)}});
}

QString AppLocalizations::seasonCount(qint64 n) const
{
    // One text serves all counts. Unlike the day texts, nothing here picks a singular, so 1 and 8
    // differ only in the number.
    return filled(QStringLiteral("seasonCount"), {{"{n}", decimal(n)}});
}

QString AppLocalizations::playlistProbeSnack(const QString& name, const QString& detail) const
{
    // Only the playlist's name is isolated; the detail is placed as passed.
    return filled(QStringLiteral("playlistProbeSnack"), {{"{name}", outside(*this, name)}, {"{detail}", detail}});
}

QString AppLocalizations::deletePlaylistTitle(const QString& name) const
{
    return filled(QStringLiteral("deletePlaylistTitle"), {{"{name}", outside(*this, name)}});
}

QString AppLocalizations::switchedToPlaylist(const QString& name) const
{
    // Stored under the shorter key switchedTo, so a search for the method's name does not find the
    // text.
    return filled(QStringLiteral("switchedTo"), {{"{name}", outside(*this, name)}});
}

QString AppLocalizations::playlistArSnackOn(const QString& detail) const
{
    // Here too the key is spelled differently from the method.
    return filled(QStringLiteral("playlistAutoReloadSnackOn"), {{"{detail}", detail}});
}

QString AppLocalizations::profileRemoved(const QString& name) const
{
    return filled(QStringLiteral("profileRemoved"), {{"{name}", outside(*this, name)}});
}

QString AppLocalizations::deleteProfileTitle(const QString& name) const
{
    return filled(QStringLiteral("deleteProfileTitle"), {{"{name}", outside(*this, name)}});
}

QString AppLocalizations::enterPinFor(const QString& name) const
{
    return filled(QStringLiteral("enterPinFor"), {{"{name}", outside(*this, name)}});
}

QString AppLocalizations::loadingContentCounter(qint64 seconds) const
{
    return filled(QStringLiteral("loadingContentCounter"), {{"{seconds}", decimal(seconds)}});
}

QString AppLocalizations::searchNoResults(const QString& query) const
{
    // The query is the viewer's own typing and may run in the other direction than the sentence,
    // hence the isolation.
    return filled(QStringLiteral("searchNoResults"), {{"{query}", outside(*this, query)}});
}

QString AppLocalizations::seasonEpisodeLine(qint64 season, qint64 episode) const
{
    return filled(
        QStringLiteral("seasonEpisodeLine"), {{"{season}", decimal(season)}, {"{episode}", decimal(episode)}});
}

QString AppLocalizations::seriesSeasonAppBar(qint64 season) const
{
    return filled(QStringLiteral("seriesSeasonAppBar"), {{"{season}", decimal(season)}});
}

QString AppLocalizations::seasonNumberLabel(qint64 n) const
{
    return filled(QStringLiteral("seasonNumberLabel"), {{"{n}", decimal(n)}});
}

QString AppLocalizations::inProgressCount(qint64 n) const
{
    return filled(QStringLiteral("inProgressCount"), {{"{n}", decimal(n)}});
}

QString AppLocalizations::watchedCount(qint64 n) const
{
    return filled(QStringLiteral("watchedCount"), {{"{n}", decimal(n)}});
}

QString AppLocalizations::episodeCount(qint64 n) const
{
    return filled(QStringLiteral("episodeCount"), {{"{n}", decimal(n)}});
}

QString AppLocalizations::resumeSeriesEpisode(qint64 season, qint64 episode) const
{
    return filled(
        QStringLiteral("resumeSeriesEpisode"), {{"{season}", decimal(season)}, {"{episode}", decimal(episode)}});
}

QString AppLocalizations::continueSeriesEpisode(qint64 season, qint64 episode) const
{
    return filled(
        QStringLiteral("continueSeriesEpisode"), {{"{season}", decimal(season)}, {"{episode}", decimal(episode)}});
}

// --- Resolvers ---

QString AppLocalizations::normalizeExceptionMessage(const QString& message)
{
    static constexpr QStringView exceptionPrefix = u"Exception: ";
    // Trimming comes first, because leading spaces would otherwise hide the prefix from the test
    // below.
    QString normalized = message.trimmed();
    // Removes a single prefix at the very start. "Exception: Login failed" becomes "Login failed",
    // while "TimeoutException: ..." keeps its type name, which resolveHomeError counts on.
    if (normalized.startsWith(exceptionPrefix)) {
        normalized.remove(0, exceptionPrefix.size());
    }
    return normalized;
}

QString AppLocalizations::resolveDeviceMessage(const QString& message) const
{
    const QString normalized = normalizeExceptionMessage(message);
    // The text for an empty message depends on the resolver: a network error here, an unexpected
    // error for profiles and sign-in.
    if (normalized.isEmpty()) {
        return deviceErrorNetwork();
    }
    // The first wording is the device page's own, the second the cloud's.
    static const QRegularExpression devicePageLock
        = wholeText(QStringLiteral(R"(This device cannot be removed for ([0-9]+) more days?\.)"));
    static const QRegularExpression cloudLock
        = wholeText(QStringLiteral(R"(Device cannot be removed for ([0-9]+) more days?\.)"));
    for (const QRegularExpression* pattern : {&devicePageLock, &cloudLock}) {
        // "days?" accepts both "1 more day." and "3 more days.". For the second, the captured 3
        // goes to deviceLockRemaining, which chooses the word for the unit anew in the viewer's
        // language.
        const QRegularExpressionMatch match = pattern->match(normalized);
        if (match.hasMatch()) {
            bool inRange = false;
            // The pattern sets no limit on the number of digits, so the conversion has to report
            // whether the value fitted.
            const qint64 days = match.captured(1).toLongLong(&inRange);
            // A day count beyond 64 bits is nothing the cloud sends: show the sentence.
            return inRange ? deviceLockRemaining(days) : normalized;
        }
    }
    // The rules hold keys and not finished texts, so only the matching one is looked up and the
    // English fallback applies to it as usual.
    if (const auto key = exactMatch(
            {
                {u"Device renamed successfully", u"deviceRenamedSuccess"},
                {u"Device removed successfully", u"deviceRemovedSuccess"},
                {u"Cannot remove the current device", u"cannotRemoveCurrentDevice"},
                {u"Connection timeout. Please try again.", u"deviceErrorConnectionTimeout"},
                {u"Unauthorized. Please log in again.", u"deviceErrorUnauthorized"},
                {u"You are not allowed to perform this action.", u"deviceErrorNotAllowed"},
                {u"Device not found.", u"deviceErrorNotFound"},
                {u"Too many requests. Please wait a moment.", u"deviceErrorTooManyRequests"},
                {u"Request cancelled.", u"deviceErrorRequestCancelled"},
                {u"Network error. Please check your connection.", u"deviceErrorNetwork"},
            },
            normalized)) {
        return text(*key);
    }
    // A prefix test, because the rest of the sentence can vary. What follows the colon is not
    // shown to the viewer.
    if (normalized.startsWith(u"Server error:")) {
        return deviceErrorServer();
    }
    // An unknown sentence comes back trimmed and without its prefix but otherwise as it arrived;
    // resolveAnyUserMessage reads this as not recognised.
    return normalized;
}

QString AppLocalizations::resolveProfileError(const QString& message) const
{
    const QString normalized = normalizeExceptionMessage(message);
    if (normalized.isEmpty()) {
        return authErrorUnexpected();
    }
    // Some rows use sign-in keys: "An error occurred" gives authErrorGeneric here and in
    // resolveAuthError alike. Rewording such a text changes both places.
    const auto key = exactMatch(
        {
            {u"Failed to fetch profiles", u"profileErrorFetchFailed"},
            {u"Profile not found", u"profileErrorNotFound"},
            {u"Failed to create profile", u"profileErrorCreateFailed"},
            {u"Failed to update profile", u"profileErrorUpdateFailed"},
            {u"Failed to delete profile", u"profileErrorDeleteFailed"},
            {u"Cannot delete profile", u"profileErrorCannotDelete"},
            {u"Incorrect PIN", u"incorrectPin"},
            {u"Failed to verify PIN", u"profileErrorVerifyPinFailed"},
            {u"An error occurred", u"authErrorGeneric"},
            {u"Unauthorized", u"profileErrorUnauthorized"},
            {u"Not found", u"profileErrorNotFoundShort"},
            {u"Too many requests. Please try again later.", u"authErrorTooManyAttempts"},
            {u"Connection timeout. Please check your internet.", u"authErrorConnectionTimeout"},
            {u"No internet connection.", u"authErrorNoInternet"},
            {u"An unexpected error occurred", u"authErrorUnexpected"},
            {u"Cannot delete the last profile", u"profileErrorCannotDeleteLast"},
        },
        normalized);
    return key ? text(*key) : normalized;
}

QString AppLocalizations::resolveAuthError(const QString& message) const
{
    const QString normalized = normalizeExceptionMessage(message);
    if (normalized.isEmpty()) {
        return authErrorUnexpected();
    }
    // Several wordings may share a key, as the two device limit sentences do, with and without the
    // advice. Since whole sentences are compared, each wording needs a row of its own.
    const auto key = exactMatch(
        {
            {u"Registration failed", u"authErrorRegistrationFailed"},
            {u"Login failed", u"authErrorLoginFailed"},
            {u"Impersonation failed", u"authErrorImpersonationFailed"},
            {u"Pairing response missing user information", u"authErrorPairingMissingUser"},
            {u"Failed to reset password", u"authErrorResetFailed"},
            {u"Reset token has expired. Please request a new password reset link.", u"authErrorResetTokenExpired"},
            {u"This reset link has already been used. Please request a new password reset link.",
                u"authErrorResetTokenUsed"},
            {u"An error occurred", u"authErrorGeneric"},
            {u"Invalid email or password", u"authErrorInvalidCredentials"},
            {u"Invalid credentials", u"authErrorInvalidCredentials"},
            {u"Email already in use", u"authErrorEmailInUse"},
            {u"Device limit reached. Please remove a device.", u"authErrorDeviceLimit"},
            {u"Device limit reached", u"authErrorDeviceLimit"},
            {u"Too many attempts. Please try again later.", u"authErrorTooManyAttempts"},
            {u"Connection timeout. Please check your internet.", u"authErrorConnectionTimeout"},
            {u"No internet connection.", u"authErrorNoInternet"},
            {u"An unexpected error occurred", u"authErrorUnexpected"},
            {u"Session expired", u"authErrorSessionExpired"},
            {u"Invalid token", u"authErrorSessionExpired"},
            {u"Invalid server code", u"authErrorInvalidServerCode"},
            {u"Passwords do not match", u"authErrorPasswordsMismatch"},
            {u"Password must be at least 8 characters long", u"authErrorPasswordTooShort"},
            {u"Invalid email format", u"authErrorInvalidEmailFormat"},
            {u"Secure storage unavailable", u"secureStorageNotAnswering"},
        },
        normalized);
    return key ? text(*key) : normalized;
}

QString AppLocalizations::resolveHomeError(const QString& message) const
{
    const QString normalized = normalizeExceptionMessage(message);
    if (normalized.isEmpty()) {
        return failedToLoadHomeData();
    }
    // The second form still carries its exception type, which the normalising step does not
    // remove. It is tested by prefix, so more detail may follow.
    if (normalized == u"Home load timed out" || normalized.startsWith(u"TimeoutException: Home load timed out")) {
        return homeLoadTimedOut();
    }
    // The cause after the colon is dropped and the viewer sees the general text.
    if (normalized.startsWith(u"Failed to load home data:")) {
        return failedToLoadHomeData();
    }
    return normalized;
}

QString AppLocalizations::resolveNetworkMessage(const QString& message) const
{
    const QString normalized = normalizeExceptionMessage(message);
    // The longer sentence is also in resolveDeviceMessage, under a different text. For a message
    // of unknown origin, the order in resolveAnyUserMessage settles which one is used.
    if (normalized.isEmpty() || normalized == u"Network error"
        || normalized == u"Network error. Please check your connection.") {
        return connectionError();
    }
    // A failure to read the access token is worded as an expired session, and the reason after the
    // colon is not shown.
    if (normalized == u"Session expired" || normalized.startsWith(u"Failed to read access token:")) {
        return authErrorSessionExpired();
    }
    return normalized;
}

QString AppLocalizations::resolvePlaylistError(const QString& message) const
{
    const QString normalized = normalizeExceptionMessage(message);
    if (normalized.isEmpty()) {
        return playlistErrorRequestFailed();
    }
    if (const auto key = exactMatch(
            {
                {u"Request failed", u"playlistErrorRequestFailed"},
                {u"Playlist not found", u"playlistErrorNotFound"},
                {u"No internet connection", u"authErrorNoInternet"},
            },
            normalized)) {
        return text(*key);
    }
    // Worded as a connection problem, not as a missing playlist; anything may follow the 404.
    if (normalized.startsWith(u"Playlists API returned 404")) {
        return connectionError();
    }
    // The server's sentences are tried last. No value means that none was recognised, and the
    // message is then shown as it came.
    return resolvePlaylistServerMessage(normalized).value_or(normalized);
}

// Expects a message that is already normalised, since it neither trims nor strips a prefix. It
// gives no value for an unknown sentence, so the caller decides what to show instead.
std::optional<QString> AppLocalizations::resolvePlaylistServerMessage(const QString& normalized) const
{
    // The sentences for HTTP 429 and 461 need rows here. They do not fit the general status
    // pattern below, which demands "Check the URL and port." right after the number.
    if (const auto key = exactMatch(
            {
                {u"Could not read stored credentials. Try editing the playlist.", u"connCredUnreadEdit"},
                {u"Could not read stored credentials. Try editing the playlist or Test connection.",
                    u"connCredUnreadEditTest"},
                {u"Xtream needs username and password to read the catalogue.", u"connXtreamCatalogueCreds"},
                {u"M3U URL is reachable. In-app channel lists still need Tavrin cloud catalogue API (not shipped "
                 u"on this stack yet).",
                    u"connM3uReachableProbe"},
                {u"EPG/XMLTV URL is reachable. Programme data in the app still needs Tavrin cloud catalogue API "
                 u"(not shipped on this stack yet).",
                    u"connEpgReachableProbe"},
                {u"Xtream needs a non-empty username and password.", u"connXtreamNonemptyCreds"},
                {u"Response was not valid JSON. Check that this is an Xtream panel URL.", u"connInvalidJsonXtream"},
                {u"Xtream login succeeded.", u"connXtreamLoginOk"},
                {u"Xtream rejected the username or password.", u"connXtreamRejected"},
                {u"XMLTV / EPG URL responded with XML.", u"connXmltvOk"},
                {u"URL did not look like XMLTV (expected <?xml or <tv).", u"connNotXmltv"},
                {u"Connection timed out. Check the URL, firewall, or try again.", u"connTimedOutFirewall"},
                {u"Cloud catalogue refresh is only available for Xtream playlists.", u"connCloudRefreshXtreamOnly"},
                {u"Provider catalogue is reachable. Counts are category groups and total items from your panel.",
                    u"connCatalogueReachable"},
                {u"Empty response.", u"connEmptyResponse"},
                {u"Not an M3U playlist (expected #EXTM3U or #EXTINF at start).", u"connNotM3uStart"},
                {u"Valid M3U header, no complete entries in this sample.", u"connValidM3uHeaderOnly"},
                {u"M3U structure detected (sample may be truncated — full list not parsed).",
                    u"connM3uTruncatedSample"},
                {u"Server returned HTTP 429 (rate limited). Wait a few minutes and try again.", u"connXtreamHttp429"},
                {u"Server returned HTTP 461. Your provider may block this IP, limit connections, or restrict the "
                 u"account — check your panel.",
                    u"connXtreamHttp461"},
                {u"Connection test failed.", u"connectionTestFailed"},
                {u"Connection OK", u"connectionOk"},
            },
            normalized)) {
        return text(*key);
    }

    // Each pattern has exactly one capture group, because only the first capture is used; `token`
    // names the placeholder that it fills. A new pattern must keep to this, with other brackets
    // escaped or non-capturing.
    struct PatternRule {
        QRegularExpression pattern;
        QString key;
        const char* token;
    };
    // The captured text goes into the result as it stands: digits stay digits and a
    // detail is not translated.
    static const PatternRule patterns[] = {
        {wholeText(QStringLiteral(R"(Valid M3U: ([0-9]+) channel line\(s\) parsed\.)")),
            QStringLiteral("connValidM3uLines"), "{n}"},
        {wholeText(QStringLiteral("Invalid M3U: (.+)")), QStringLiteral("connInvalidM3u"), "{detail}"},
        {wholeText(QStringLiteral(R"(Could not fetch playlist \(HTTP ([0-9]+)\)\.)")),
            QStringLiteral("connFetchPlaylistHttp"), "{code}"},
        {wholeText(QStringLiteral(R"(Could not fetch guide \(HTTP ([0-9]+)\)\.)")),
            QStringLiteral("connFetchGuideHttp"), "{code}"},
        {wholeText(QStringLiteral("Could not reach the server: (.+)")), QStringLiteral("connReachServer"), "{detail}"},
        {wholeText(QStringLiteral("Login worked but catalogue API failed: (.+)")),
            QStringLiteral("connLoginCatalogueFailed"), "{detail}"},
        {wholeText(QStringLiteral("Catalogue probe failed: (.+)")), QStringLiteral("connCatalogueProbeFailed"),
            "{detail}"},
        {wholeText(QStringLiteral(R"(Server returned HTTP ([0-9]+)\. Check the URL and port\.)")),
            QStringLiteral("connXtreamHttpStatus"), "{code}"},
    };
    // The first match wins. "Could not fetch playlist (HTTP 404)." selects connFetchPlaylistHttp
    // and puts 404 in place of {code}. A detail that spans two lines matches nothing, as the dot
    // stops at a line break.
    for (const PatternRule& rule : patterns) {
        const QRegularExpressionMatch match = rule.pattern.match(normalized);
        if (match.hasMatch()) {
            return filled(rule.key, {{rule.token, match.captured(1)}});
        }
    }
    return std::nullopt;
}

QString AppLocalizations::resolveAnyUserMessage(const QString& message) const
{
    const QString normalized = normalizeExceptionMessage(message);
    // Tested before the loop, because resolveDeviceMessage has its own text for an empty message
    // and would answer first.
    if (normalized.isEmpty()) {
        return connectionError();
    }
    // A resolver that answers its input unchanged has not recognised it, even when the
    // input was one of its sentences whose text in this language reads the same.
    using Resolver = QString (AppLocalizations::*)(const QString&) const;
    // The order decides when a sentence is known to more than one resolver. "Login failed" passes
    // the device and profile resolvers unchanged and is answered by resolveAuthError.
    for (const Resolver resolver : {&AppLocalizations::resolveDeviceMessage, &AppLocalizations::resolveProfileError,
             &AppLocalizations::resolveAuthError, &AppLocalizations::resolveHomeError,
             &AppLocalizations::resolvePlaylistError}) {
        QString resolved = (this->*resolver)(normalized);
        if (resolved != normalized) {
            return resolved;
        }
    }
    // The last resolver's answer is taken without a comparison: changed or not, there is nobody
    // left to ask.
    return resolveNetworkMessage(normalized);
}

// --- Label formatters ---

QString AppLocalizations::autoRefreshLabelForMinutes(qint64 minutes) const
{
    // These must be constant expressions, since the case labels below are built from them.
    constexpr qint64 hour = 60;
    constexpr qint64 day = 24 * hour;
    // The listed intervals have texts of their own and must be caught before the general rules,
    // which would word 1440 minutes as a count of 1 day.
    switch (minutes) {
    case 0:
        return arOff();
    case 12 * hour:
        return arEvery12h();
    case day:
        return arDaily24h();
    case 2 * day:
        return arEvery2d();
    case 3 * day:
        return arEvery3d();
    case hour:
        return arEveryOneHour();
    default:
        break;
    }
    // A negative interval counts as off, like 0. Without this test, -5 would fall into the next
    // branch and be shown as -5 minutes.
    if (minutes < 0) {
        return arOff();
    }
    if (minutes < hour) {
        return filled(QStringLiteral("arEveryNMin"), {{"{n}", decimal(minutes)}});
    }
    // Whole hours below one day: 180 gives 3 hours. 90 is not a whole number of hours and falls
    // through to the last line.
    if (minutes < day && minutes % hour == 0) {
        return filled(QStringLiteral("arEveryNHours"), {{"{n}", decimal(minutes / hour)}});
    }
    // Only values above one day are left with no remainder here, as 5760 gives 4 days.
    if (minutes % day == 0) {
        return filled(QStringLiteral("arEveryNDays"), {{"{n}", decimal(minutes / day)}});
    }
    // What remains is neither whole hours within a day nor whole days, so it stays in minutes:
    // 1500, which is 25 hours, is shown as 1500.
    return filled(QStringLiteral("arEveryNMin"), {{"{n}", decimal(minutes)}});
}

QString AppLocalizations::catalogProbeLine(
    const QString& label, std::optional<qint64> itemCount, std::optional<qint64> categoryCount) const
{
    QStringList parts;
    // A count of 0 is shown, while an absent count is left out. With 120 items and 8 categories,
    // the line holds the label, a colon, both counts with their nouns, and the connector between
    // them.
    if (itemCount) {
        parts << decimal(*itemCount) + QLatin1Char(' ') + itemsNoun();
    }
    if (categoryCount) {
        parts << decimal(*categoryCount) + QLatin1Char(' ') + categoriesNoun();
    }
    // Without either count the label is dropped too, so the caller gets an empty string and not a
    // label with nothing after it.
    if (parts.isEmpty()) {
        return {};
    }
    return label + QStringLiteral(": ") + parts.join(QLatin1Char(' ') + inConnector() + QLatin1Char(' '));
}

QString AppLocalizations::deviceDisplayName(const QString& name) const
{
    const QString trimmed = name.trimmed();
    // Only this exact wording is replaced by the translated text; other names are returned
    // trimmed. The result is not isolated here, which methods such as removeDeviceMessage do when
    // they place a name.
    if (trimmed.isEmpty() || trimmed == u"Unknown Device") {
        return unknownDeviceName();
    }
    return trimmed;
}

QString AppLocalizations::resolveTrackLabel(const QString& label) const
{
    QString trimmed = label.trimmed();
    // An empty label stays empty, unlike an empty device name, and leaves the caller to choose
    // what to show.
    if (trimmed.isEmpty()) {
        return {};
    }
    // "Unknown" and "Default" are translated only when they are the whole label; "Default 2" is
    // kept.
    if (trimmed == u"Unknown") {
        return unknownTitle();
    }
    if (trimmed == u"Default") {
        return trackDefault();
    }
    // Replaces the marks wherever they stand and keeps the rest: in "English (Forced)" only the
    // bracketed word changes. The brackets are part of what is replaced, so the translated text
    // has to bring its own.
    trimmed.replace(QStringLiteral("(Dubbed)"), trackDubbed());
    trimmed.replace(QStringLiteral("(Forced)"), trackForced());
    trimmed.replace(QStringLiteral("(Description)"), trackDescription());
    return trimmed;
}
