#pragma once

#include "core/platform/device_description_provider.h"

// The computer's host name, and on Linux the model from the firmware tables
// (DMI product name); either is empty where the system does not say.
class HostDeviceDescription final : public DeviceDescriptionProvider {
public:
    ComputerDescription describeComputer() const override;
};
