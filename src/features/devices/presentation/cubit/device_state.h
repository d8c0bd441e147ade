#pragma once

#include "features/devices/data/device.h"

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

// What the devices page shows: one of seven cases. The list cases carry the list;
// the action outcomes carry the message the page reports and are followed at once by
// the list again.
struct DeviceState {
    Q_GADGET

public:
    enum class Kind {
        Initial,
        Loading,
        Loaded,
        Error, // the load failed; `message` says why
        ActionInProgress, // a rename or removal runs on `devices`
        ActionSuccess, // `devices` is the updated list
        ActionError, // `devices` is the unchanged list
    };
    Q_ENUM(Kind)

    Kind kind = Kind::Initial;
    QList<Device> devices;
    QString message;

    // Whether the case carries a list.
    bool hasList() const;
    // The first device of the list marked as this installation's; none outside the list cases.
    std::optional<QString> currentDeviceId() const;

    bool operator==(const DeviceState&) const = default;
};
