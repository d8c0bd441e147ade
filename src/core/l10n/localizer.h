#pragma once

#include "core/l10n/app_localizations.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The texts of the current language as QML calls them: `Messages.tr.text("signOut")`,
// `Messages.tr.enterPinFor(name)`. Reached through `Messages.tr`, whose change signal
// makes every binding that reads a text evaluate again when the language changes.
class Localizer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Messages.tr")

public:
    explicit Localizer(QObject* parent = nullptr);

    const AppLocalizations& localizations() const { return m_localizations; }
    void setLocalizations(const AppLocalizations& localizations) { m_localizations = localizations; }

    Q_INVOKABLE QString text(const QString& key) const { return m_localizations.text(key); }

    Q_INVOKABLE QString appUpdateBody(const QString& current, const QString& latest) const;
    Q_INVOKABLE QString appUpdateUpToDate(const QString& version) const;
    Q_INVOKABLE QString error(const QString& message) const;
    Q_INVOKABLE QString resumeBulletDetail(const QString& detail) const;
    Q_INVOKABLE QString deviceLockRemaining(qint64 days) const;
    Q_INVOKABLE QString resumeChoiceMessage(const QString& leftOff) const;
    Q_INVOKABLE QString expiresAt(const QString& time) const;
    Q_INVOKABLE QString rewindSeconds(qint64 seconds) const;
    Q_INVOKABLE QString forwardSeconds(qint64 seconds) const;
    Q_INVOKABLE QString playerTrackId(const QString& id) const;
    Q_INVOKABLE QString chipSublabel(qint64 n) const;
    Q_INVOKABLE QString episodeListStatus(const QString& base, const QString& status) const;
    Q_INVOKABLE QString episodeNumberLabel(qint64 n) const;
    Q_INVOKABLE QString seekIntervalSeconds(qint64 seconds) const;
    Q_INVOKABLE QString sectionIsEmpty(const QString& name) const;
    Q_INVOKABLE QString ratedLine(const QString& rating) const;
    Q_INVOKABLE QString castLine(const QString& names) const;
    Q_INVOKABLE QString directorLine(const QString& name) const;
    Q_INVOKABLE QString passwordResetSentTo(const QString& email) const;
    Q_INVOKABLE QString dateDmy(qint64 d, qint64 m, qint64 y) const;
    Q_INVOKABLE QString daysAgo(qint64 n) const;
    Q_INVOKABLE QString hoursAgo(qint64 n) const;
    Q_INVOKABLE QString minutesAgo(qint64 n) const;
    Q_INVOKABLE QString removableInDays(qint64 days) const;
    Q_INVOKABLE QString removeDeviceMessage(const QString& name) const;
    Q_INVOKABLE QString deviceLockedBody(qint64 days) const;
    Q_INVOKABLE QString episodeRowTitle(qint64 season, qint64 episode, const QString& title) const;
    Q_INVOKABLE QString seasonCount(qint64 n) const;
    Q_INVOKABLE QString playlistProbeSnack(const QString& name, const QString& detail) const;
    Q_INVOKABLE QString deletePlaylistTitle(const QString& name) const;
    Q_INVOKABLE QString switchedToPlaylist(const QString& name) const;
    Q_INVOKABLE QString playlistArSnackOn(const QString& detail) const;
    Q_INVOKABLE QString profileRemoved(const QString& name) const;
    Q_INVOKABLE QString deleteProfileTitle(const QString& name) const;
    Q_INVOKABLE QString enterPinFor(const QString& name) const;
    Q_INVOKABLE QString loadingContentCounter(qint64 seconds) const;
    Q_INVOKABLE QString searchNoResults(const QString& query) const;
    Q_INVOKABLE QString seasonEpisodeLine(qint64 season, qint64 episode) const;
    Q_INVOKABLE QString seriesSeasonAppBar(qint64 season) const;
    Q_INVOKABLE QString seasonNumberLabel(qint64 n) const;
    Q_INVOKABLE QString inProgressCount(qint64 n) const;
    Q_INVOKABLE QString watchedCount(qint64 n) const;
    Q_INVOKABLE QString episodeCount(qint64 n) const;
    Q_INVOKABLE QString resumeSeriesEpisode(qint64 season, qint64 episode) const;
    Q_INVOKABLE QString continueSeriesEpisode(qint64 season, qint64 episode) const;

    Q_INVOKABLE QString resolveDeviceMessage(const QString& message) const;
    Q_INVOKABLE QString resolveProfileError(const QString& message) const;
    Q_INVOKABLE QString resolveAuthError(const QString& message) const;
    Q_INVOKABLE QString resolveHomeError(const QString& message) const;
    Q_INVOKABLE QString resolvePlaylistError(const QString& message) const;
    Q_INVOKABLE QString resolveNetworkMessage(const QString& message) const;
    Q_INVOKABLE QString resolveAnyUserMessage(const QString& message) const;

    Q_INVOKABLE QString autoRefreshLabelForMinutes(qint64 minutes) const;
    // A count that is undefined or null in QML is absent.
    Q_INVOKABLE QString catalogProbeLine(
        const QString& label, const QVariant& itemCount, const QVariant& categoryCount) const;
    Q_INVOKABLE QString deviceDisplayName(const QString& name) const;
    Q_INVOKABLE QString resolveTrackLabel(const QString& label) const;

private:
    AppLocalizations m_localizations;
};
