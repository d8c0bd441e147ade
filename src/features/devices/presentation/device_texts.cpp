/*
 * Turns a device's last activity time and its platform into localized texts and an icon name. The
 * functions keep no state: the caller passes in the current time and the localizations. The age is
 * cut down step by step from minutes to days, and the platform switches fall back to a generic
 * label or icon.
 */
#include "features/devices/presentation/device_texts.h"

#include "core/l10n/app_localizations.h"

QString lastActiveText(const QDateTime& lastActiveAt, const QDateTime& now, const AppLocalizations& l10n)
{
    // Whole minutes only, so 119 seconds give 1. A time ahead of `now` gives zero or less and ends
    // in the first branch.
    const qint64 minutes = lastActiveAt.msecsTo(now) / 60'000;
    if (minutes < 1) {
        return l10n.justNow();
    }
    if (minutes < 60) {
        return l10n.minutesAgo(minutes);
    }
    // Each unit is cut from the already truncated one: 1,500 minutes give 25 hours, which give 1
    // day.
    const qint64 hours = minutes / 60;
    if (hours < 24) {
        return l10n.hoursAgo(hours);
    }
    const qint64 days = hours / 24;
    if (days < 7) {
        return l10n.daysAgo(days);
    }
    // Converted before the date is taken, because late evening in UTC can already be the next day
    // locally.
    const QDate local = lastActiveAt.toLocalTime().date();
    return l10n.dateDmy(local.day(), local.month(), local.year());
}

QString devicePlatformLabel(DevicePlatform platform, const AppLocalizations& l10n)
{
    switch (platform) {
    case DevicePlatform::Android:
        return l10n.platformAndroid();
    case DevicePlatform::Ios:
        return l10n.platformIos();
    case DevicePlatform::Tvos:
        return l10n.deviceNameAppleTv();
    case DevicePlatform::Windows:
        return l10n.platformWindows();
    case DevicePlatform::Macos:
        return l10n.platformMacos();
    case DevicePlatform::Linux:
        return l10n.platformLinux();
    case DevicePlatform::Web:
        return l10n.platformWeb();
    case DevicePlatform::Roku:
        return l10n.platformRoku();
    case DevicePlatform::Firetv:
        return l10n.platformFireTv();
    case DevicePlatform::Smarttv:
        return l10n.platformSmartTv();
    // Leaves the switch for the fallback below; without a default branch the compiler can warn
    // about an unhandled platform.
    case DevicePlatform::Unknown:
        break;
    }
    return l10n.platformUnknown();
}

QString devicePlatformIcon(DevicePlatform platform)
{
    switch (platform) {
    case DevicePlatform::Android:
        return QStringLiteral("android");
    case DevicePlatform::Ios:
        return QStringLiteral("phone_iphone");
    case DevicePlatform::Windows:
        return QStringLiteral("desktop_windows");
    case DevicePlatform::Macos:
        return QStringLiteral("laptop_mac");
    case DevicePlatform::Linux:
        return QStringLiteral("computer");
    case DevicePlatform::Web:
        return QStringLiteral("language");
    case DevicePlatform::Tvos:
    case DevicePlatform::Roku:
    case DevicePlatform::Firetv:
    case DevicePlatform::Smarttv:
        return QStringLiteral("tv");
    case DevicePlatform::Unknown:
        break;
    }
    return QStringLiteral("devices");
}
