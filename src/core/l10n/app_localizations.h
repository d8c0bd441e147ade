#pragma once

#include "core/l10n/message_table.h"

#include <QLocale>
#include <QString>
#include <optional>

class QObject;

// The texts of one language. Looks a key up in the language, then in English, then
// answers the key itself, so a lookup never fails. Fills {name} placeholders and
// turns the English failure sentences of repositories and the cloud into texts of
// the language. Cheap to copy; the table behind it is shared and constant.
class AppLocalizations {
public:
    // `table` must outlive the instance; the application's table lives for ever.
    explicit AppLocalizations(const QLocale& locale, const MessageTable& table = MessageTable::instance());

    // The texts shown at `place`: those of the view's language when `place` or one of its
    // owners belongs to a QML engine, English otherwise (services, code without a view).
    static AppLocalizations of(const QObject* place);
    static const AppLocalizations& inEnglish();
    // The languages the table is written in: English and Arabic.
    static bool isSupported(const QLocale& locale);

    const QLocale& locale() const { return m_locale; }
    // The locale's language code ("en", "ar", ...), deprecated codes already replaced.
    const QString& languageCode() const { return m_languageCode; }
    bool isArabic() const { return m_languageCode == u"ar"; }

    // The text of `key` as stored, placeholders untouched.
    QString text(const QString& key) const;

    // One getter per text without placeholders, named like its key.
#include "message_getters.inc"

    // Texts with their placeholders filled. Integers are written in ASCII digits
    // without grouping in both languages.
    QString appUpdateBody(const QString& current, const QString& latest) const;
    QString appUpdateUpToDate(const QString& version) const;
    // The "Error" text, ": " and the message.
    QString error(const QString& message) const;
    QString resumeBulletDetail(const QString& detail) const;
    QString deviceLockRemaining(qint64 days) const;
    QString resumeChoiceMessage(const QString& leftOff) const;
    QString expiresAt(const QString& time) const;
    QString rewindSeconds(qint64 seconds) const;
    QString forwardSeconds(qint64 seconds) const;
    QString playerTrackId(const QString& id) const;
    QString chipSublabel(qint64 n) const;
    QString episodeListStatus(const QString& base, const QString& status) const;
    QString episodeNumberLabel(qint64 n) const;
    QString seekIntervalSeconds(qint64 seconds) const;
    QString sectionIsEmpty(const QString& name) const;
    QString ratedLine(const QString& rating) const;
    QString castLine(const QString& names) const;
    QString directorLine(const QString& name) const;
    QString passwordResetSentTo(const QString& email) const;
    QString dateDmy(qint64 d, qint64 m, qint64 y) const;
    QString daysAgo(qint64 n) const;
    QString hoursAgo(qint64 n) const;
    QString minutesAgo(qint64 n) const;
    QString removableInDays(qint64 days) const;
    QString removeDeviceMessage(const QString& name) const;
    QString deviceLockedBody(qint64 days) const;
    QString episodeRowTitle(qint64 season, qint64 episode, const QString& title) const;
    QString seasonCount(qint64 n) const;
    QString playlistProbeSnack(const QString& name, const QString& detail) const;
    QString deletePlaylistTitle(const QString& name) const;
    QString switchedToPlaylist(const QString& name) const;
    QString playlistArSnackOn(const QString& detail) const;
    QString profileRemoved(const QString& name) const;
    QString deleteProfileTitle(const QString& name) const;
    QString enterPinFor(const QString& name) const;
    QString loadingContentCounter(qint64 seconds) const;
    QString searchNoResults(const QString& query) const;
    QString seasonEpisodeLine(qint64 season, qint64 episode) const;
    QString seriesSeasonAppBar(qint64 season) const;
    QString seasonNumberLabel(qint64 n) const;
    QString inProgressCount(qint64 n) const;
    QString watchedCount(qint64 n) const;
    QString episodeCount(qint64 n) const;
    QString resumeSeriesEpisode(qint64 season, qint64 episode) const;
    QString continueSeriesEpisode(qint64 season, qint64 episode) const;

    // Resolvers: each recognises the sentences of its source and answers the text of
    // this language; any other sentence comes back trimmed and without a leading
    // "Exception: ", untranslated. A null or blank message gives the resolver's own
    // text for "no message".
    QString resolveDeviceMessage(const QString& message) const;
    QString resolveProfileError(const QString& message) const;
    QString resolveAuthError(const QString& message) const;
    QString resolveHomeError(const QString& message) const;
    QString resolvePlaylistError(const QString& message) const;
    QString resolveNetworkMessage(const QString& message) const;
    // Tries the device, profile, authentication, home and playlist resolvers in turn,
    // then the network one.
    QString resolveAnyUserMessage(const QString& message) const;

    // Label formatters.
    QString autoRefreshLabelForMinutes(qint64 minutes) const;
    QString catalogProbeLine(
        const QString& label, std::optional<qint64> itemCount, std::optional<qint64> categoryCount) const;
    QString deviceDisplayName(const QString& name) const;
    QString resolveTrackLabel(const QString& label) const;

private:
    static QString normalizeExceptionMessage(const QString& message);
    struct Fill {
        const char* token;
        QString value;
    };
    QString filled(const QString& key, std::initializer_list<Fill> fills) const;
    QString withDayUnit(const QString& key, qint64 days) const;
    std::optional<QString> resolvePlaylistServerMessage(const QString& normalized) const;

    QLocale m_locale;
    QString m_languageCode;
    const MessageTable::Texts* m_texts = nullptr;
    const MessageTable::Texts* m_englishTexts = nullptr;
};
