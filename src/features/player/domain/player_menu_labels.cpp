/*
 * Builds the menu texts for speeds and tracks, falling back to the bare track id when nothing
 * better is known. Audio and subtitle labels gather their parts and share one joining step that
 * drops the empty ones, while video labels take the first known of height and bitrate. The texts
 * for normal speed and for a track id come from the AppLocalizations passed in.
 */
#include "features/player/domain/player_menu_labels.h"

#include "core/l10n/app_localizations.h"

#include <QStringList>
#include <cmath>

namespace PlayerMenuLabels {

namespace {

QString joinedOrTrackId(const QStringList& parts, const PlaybackTrack& track, const AppLocalizations& texts)
{
    QStringList present;
    for (const QString& part : parts) {
        if (!part.isEmpty()) {
            present.append(part);
        }
    }
    if (present.isEmpty()) {
        return texts.playerTrackId(QString::number(track.id));
    }
    return present.join(QStringLiteral(" · "));
}

QString resolvedOrEmpty(const QString& label, const AppLocalizations& texts)
{
    // An empty label stays empty so that joinedOrTrackId can drop it.
    return label.isEmpty() ? QString() : texts.resolveTrackLabel(label);
}

QString heightClass(int height)
{
    static const std::pair<int, const char*> classes[]
        = {{2160, "4K"}, {1440, "1440p"}, {1080, "1080p"}, {720, "720p"}, {480, "480p"}, {360, "360p"}};
    // The table runs from tallest to smallest and the first minimum reached wins, so 1200 gives
    // "1080p". Below 360 the height itself is shown, as in "240p".
    for (const auto& [minimum, name] : classes) {
        if (height >= minimum) {
            return QString::fromLatin1(name);
        }
    }
    return QString::number(height) + QLatin1Char('p');
}

} // namespace

QString speed(double rate, const AppLocalizations& texts)
{
    if (rate == 1.0) {
        return texts.playbackNormal();
    }
    // Fifteen significant digits hide binary rounding noise, so 1.1 prints as "1.1". Whole rates
    // come out without a point, which is why 2 needs ".0" added.
    QString number = QString::number(rate, 'g', 15);
    if (!number.contains(QLatin1Char('.'))) {
        number += QStringLiteral(".0");
    }
    return number + QLatin1Char('x');
}

QString audioTrack(const PlaybackTrack& track, const AppLocalizations& texts)
{
    return joinedOrTrackId(
        {resolvedOrEmpty(track.language, texts), resolvedOrEmpty(track.title, texts), track.codec.toUpper()}, track,
        texts);
}

QString subtitleTrack(const PlaybackTrack& track, const AppLocalizations& texts)
{
    return joinedOrTrackId({resolvedOrEmpty(track.language, texts), resolvedOrEmpty(track.title, texts)}, track, texts);
}

QString videoTrack(const PlaybackTrack& track, const AppLocalizations& texts)
{
    const QString id = QString::number(track.id);
    if (track.height > 0) {
        return heightClass(track.height) + QStringLiteral(" (") + id + QLatin1Char(')');
    }
    if (track.bitrate > 0) {
        // Rounds to the nearest thousand: 2499600 bits per second shows as 2500 kbps.
        const qint64 kbps = std::llround(static_cast<double>(track.bitrate) / 1000.0);
        return QString::number(kbps) + QStringLiteral(" kbps (") + id + QLatin1Char(')');
    }
    return texts.playerTrackId(id);
}

} // namespace PlayerMenuLabels
