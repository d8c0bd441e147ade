/*
 * Tells from a state's kind whether it carries a list, and finds this installation's device in it.
 */
#include "features/devices/presentation/cubit/device_state.h"

bool DeviceState::hasList() const
{
    // The test names the cases without a list, so an added kind would count as one with a list.
    return kind != Kind::Initial && kind != Kind::Loading && kind != Kind::Error;
}

std::optional<QString> DeviceState::currentDeviceId() const
{
    if (!hasList()) {
        return std::nullopt;
    }
    for (const Device& device : devices) {
        if (device.isCurrent) {
            return device.id;
        }
    }
    return std::nullopt;
}
