/*
 * Builds the device description on the first call and answers later calls from m_remembered, with
 * weaker names standing in when the host offers less.
 */
#include "core/services/device_info_service.h"

#include "core/platform/device_description_provider.h"
#include "core/platform/host_platform.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDeviceInfo, "tavrin.device")

DeviceInfoService::DeviceInfoService(PlatformLookup platform)
    : m_platform(std::move(platform))
{ }

QCoro::Task<DeviceInfo> DeviceInfoService::describeThisDevice()
{
    if (!m_remembered) {
        // Both fields start as the platform word, so a throw from the lookup or from the
        // description still leaves a complete record.
        DeviceInfo info{.platform = hostPlatformWord(), .deviceName = hostPlatformWord()};
        try {
            const ComputerDescription computer = m_platform().describeComputer();
            const QString name = computer.computerName.trimmed();
            const QString model = computer.modelIdentifier.trimmed();
            info.deviceName = !name.isEmpty() ? name : (!model.isEmpty() ? model : hostFallbackDeviceName());
        } catch (const std::exception& error) {
            qCWarning(lcDeviceInfo) << "could not describe this computer:" << error.what();
        }
        // The fallback is remembered as well, so a failed host query is not repeated by later
        // calls.
        m_remembered = info;
    }
    // A named copy: GCC 12 moves out of the member when `co_return *m_remembered` is written.
    const DeviceInfo remembered = *m_remembered;
    co_return remembered;
}
