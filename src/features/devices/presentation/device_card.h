#pragma once

#include "features/devices/data/device.h"

#include <QString>

class AppLocalizations;

// What one card of the devices page shows.
struct DeviceCard {
    QString id;
    QString displayName;
    QString platformLabel;
    QString platformIcon;
    QString lastActive;
    // Drawn in the this-device section: no options, no lock badge.
    bool isCurrent = false;
    // "12d" while the device is inside its lock; empty otherwise.
    QString lockBadge;
    // An action runs: the card is inert.
    bool busy = false;

    static DeviceCard of(
        const Device& device, bool inThisDeviceSection, bool busy, const QDateTime& now, const AppLocalizations& l10n);

    bool operator==(const DeviceCard&) const = default;
};
