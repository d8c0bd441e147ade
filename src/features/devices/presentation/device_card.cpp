/*
 * Builds one card from a device record, turning its name, platform and last activity into display
 * text for the given language and time.
 */
#include "features/devices/presentation/device_card.h"

#include "core/l10n/app_localizations.h"
#include "features/devices/presentation/device_texts.h"

DeviceCard DeviceCard::of(
    const Device& device, bool inThisDeviceSection, bool busy, const QDateTime& now, const AppLocalizations& l10n)
{
    DeviceCard card;
    card.id = device.id;
    card.displayName = l10n.deviceDisplayName(device.name);
    card.platformLabel = devicePlatformLabel(device.platform, l10n);
    card.platformIcon = devicePlatformIcon(device.platform);
    card.lastActive = lastActiveText(device.lastActiveAt, now, l10n);
    card.isCurrent = inThisDeviceSection;
    // The caller chooses the section, so a locked device placed in the this-device section gets no
    // badge; elsewhere 3 days left give "3d".
    if (!inThisDeviceSection && device.isLocked(now)) {
        card.lockBadge = QStringLiteral("%1d").arg(device.daysUntilRemovable(now));
    }
    card.busy = busy;
    return card;
}
