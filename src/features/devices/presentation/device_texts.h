#pragma once

#include "features/devices/data/device_platform.h"

#include <QDateTime>
#include <QString>

class AppLocalizations;

// The texts the devices page shows about a device, formatted here so the page only
// places them.

// How long ago the device was last active: "Just now" under a minute (a time ahead of
// the clock too), then minutes, hours and days, and from a week on the local date.
QString lastActiveText(const QDateTime& lastActiveAt, const QDateTime& now, const AppLocalizations& l10n);
QString devicePlatformLabel(DevicePlatform platform, const AppLocalizations& l10n);
// The icon font's glyph name for the platform.
QString devicePlatformIcon(DevicePlatform platform);
