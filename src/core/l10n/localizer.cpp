#include "core/l10n/localizer.h"

namespace {

std::optional<qint64> countOf(const QVariant& value)
{
    if (!value.isValid() || value.isNull()) {
        return std::nullopt;
    }
    return value.toLongLong();
}

} // namespace

Localizer::Localizer(QObject* parent)
    : QObject(parent)
    , m_localizations(AppLocalizations::inEnglish())
{ }

QString Localizer::appUpdateBody(const QString& current, const QString& latest) const
{
    return m_localizations.appUpdateBody(current, latest);
}

QString Localizer::appUpdateUpToDate(const QString& version) const
{
    return m_localizations.appUpdateUpToDate(version);
}

QString Localizer::error(const QString& message) const
{
    return m_localizations.error(message);
}

QString Localizer::resumeBulletDetail(const QString& detail) const
{
    return m_localizations.resumeBulletDetail(detail);
}

QString Localizer::deviceLockRemaining(qint64 days) const
{
    return m_localizations.deviceLockRemaining(days);
}

QString Localizer::resumeChoiceMessage(const QString& leftOff) const
{
    return m_localizations.resumeChoiceMessage(leftOff);
}

QString Localizer::expiresAt(const QString& time) const
{
    return m_localizations.expiresAt(time);
}

QString Localizer::rewindSeconds(qint64 seconds) const
{
    return m_localizations.rewindSeconds(seconds);
}

QString Localizer::forwardSeconds(qint64 seconds) const
{
    return m_localizations.forwardSeconds(seconds);
}

QString Localizer::playerTrackId(const QString& id) const
{
    return m_localizations.playerTrackId(id);
}

QString Localizer::chipSublabel(qint64 n) const
{
    return m_localizations.chipSublabel(n);
}

QString Localizer::episodeListStatus(const QString& base, const QString& status) const
{
    return m_localizations.episodeListStatus(base, status);
}

QString Localizer::episodeNumberLabel(qint64 n) const
{
    return m_localizations.episodeNumberLabel(n);
}

QString Localizer::seekIntervalSeconds(qint64 seconds) const
{
    return m_localizations.seekIntervalSeconds(seconds);
}

QString Localizer::sectionIsEmpty(const QString& name) const
{
    return m_localizations.sectionIsEmpty(name);
}

QString Localizer::ratedLine(const QString& rating) const
{
    return m_localizations.ratedLine(rating);
}

QString Localizer::castLine(const QString& names) const
{
    return m_localizations.castLine(names);
}

QString Localizer::directorLine(const QString& name) const
{
    return m_localizations.directorLine(name);
}

QString Localizer::passwordResetSentTo(const QString& email) const
{
    return m_localizations.passwordResetSentTo(email);
}

QString Localizer::dateDmy(qint64 d, qint64 m, qint64 y) const
{
    return m_localizations.dateDmy(d, m, y);
}

QString Localizer::daysAgo(qint64 n) const
{
    return m_localizations.daysAgo(n);
}

QString Localizer::hoursAgo(qint64 n) const
{
    return m_localizations.hoursAgo(n);
}

QString Localizer::minutesAgo(qint64 n) const
{
    return m_localizations.minutesAgo(n);
}

QString Localizer::removableInDays(qint64 days) const
{
    return m_localizations.removableInDays(days);
}

QString Localizer::removeDeviceMessage(const QString& name) const
{
    return m_localizations.removeDeviceMessage(name);
}

QString Localizer::deviceLockedBody(qint64 days) const
{
    return m_localizations.deviceLockedBody(days);
}

QString Localizer::episodeRowTitle(qint64 season, qint64 episode, const QString& title) const
{
    return m_localizations.episodeRowTitle(season, episode, title);
}

QString Localizer::seasonCount(qint64 n) const
{
    return m_localizations.seasonCount(n);
}

QString Localizer::playlistProbeSnack(const QString& name, const QString& detail) const
{
    return m_localizations.playlistProbeSnack(name, detail);
}

QString Localizer::deletePlaylistTitle(const QString& name) const
{
    return m_localizations.deletePlaylistTitle(name);
}

QString Localizer::switchedToPlaylist(const QString& name) const
{
    return m_localizations.switchedToPlaylist(name);
}

QString Localizer::playlistArSnackOn(const QString& detail) const
{
    return m_localizations.playlistArSnackOn(detail);
}

QString Localizer::profileRemoved(const QString& name) const
{
    return m_localizations.profileRemoved(name);
}

QString Localizer::deleteProfileTitle(const QString& name) const
{
    return m_localizations.deleteProfileTitle(name);
}

QString Localizer::enterPinFor(const QString& name) const
{
    return m_localizations.enterPinFor(name);
}

QString Localizer::loadingContentCounter(qint64 seconds) const
{
    return m_localizations.loadingContentCounter(seconds);
}

QString Localizer::searchNoResults(const QString& query) const
{
    return m_localizations.searchNoResults(query);
}

QString Localizer::seasonEpisodeLine(qint64 season, qint64 episode) const
{
    return m_localizations.seasonEpisodeLine(season, episode);
}

QString Localizer::seriesSeasonAppBar(qint64 season) const
{
    return m_localizations.seriesSeasonAppBar(season);
}

QString Localizer::seasonNumberLabel(qint64 n) const
{
    return m_localizations.seasonNumberLabel(n);
}

QString Localizer::inProgressCount(qint64 n) const
{
    return m_localizations.inProgressCount(n);
}

QString Localizer::watchedCount(qint64 n) const
{
    return m_localizations.watchedCount(n);
}

QString Localizer::episodeCount(qint64 n) const
{
    return m_localizations.episodeCount(n);
}

QString Localizer::resumeSeriesEpisode(qint64 season, qint64 episode) const
{
    return m_localizations.resumeSeriesEpisode(season, episode);
}

QString Localizer::continueSeriesEpisode(qint64 season, qint64 episode) const
{
    return m_localizations.continueSeriesEpisode(season, episode);
}

QString Localizer::resolveDeviceMessage(const QString& message) const
{
    return m_localizations.resolveDeviceMessage(message);
}

QString Localizer::resolveProfileError(const QString& message) const
{
    return m_localizations.resolveProfileError(message);
}

QString Localizer::resolveAuthError(const QString& message) const
{
    return m_localizations.resolveAuthError(message);
}

QString Localizer::resolveHomeError(const QString& message) const
{
    return m_localizations.resolveHomeError(message);
}

QString Localizer::resolvePlaylistError(const QString& message) const
{
    return m_localizations.resolvePlaylistError(message);
}

QString Localizer::resolveNetworkMessage(const QString& message) const
{
    return m_localizations.resolveNetworkMessage(message);
}

QString Localizer::resolveAnyUserMessage(const QString& message) const
{
    return m_localizations.resolveAnyUserMessage(message);
}

QString Localizer::autoRefreshLabelForMinutes(qint64 minutes) const
{
    return m_localizations.autoRefreshLabelForMinutes(minutes);
}

QString Localizer::catalogProbeLine(
    const QString& label, const QVariant& itemCount, const QVariant& categoryCount) const
{
    return m_localizations.catalogProbeLine(label, countOf(itemCount), countOf(categoryCount));
}

QString Localizer::deviceDisplayName(const QString& name) const
{
    return m_localizations.deviceDisplayName(name);
}

QString Localizer::resolveTrackLabel(const QString& label) const
{
    return m_localizations.resolveTrackLabel(label);
}
