#pragma once

#include "core/services/device_info.h"

#include <QCoroTask>
#include <functional>
#include <optional>

class DeviceDescriptionProvider;

// Describes this computer for device registration at sign-in and for TV pairing,
// once per run: the computer's name, else its model, else the platform's generic
// name. When the host cannot be asked, both fields are the platform word.
class DeviceInfoService {
public:
    // Finds the host's device description service; may throw when there is none.
    using PlatformLookup = std::function<const DeviceDescriptionProvider&()>;

    explicit DeviceInfoService(PlatformLookup platform);

    // Asks the host on the first call only; later calls answer from memory.
    QCoro::Task<DeviceInfo> describeThisDevice();

private:
    PlatformLookup m_platform;
    std::optional<DeviceInfo> m_remembered;
};
