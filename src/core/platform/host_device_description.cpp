/*
 * Takes the host name from Qt and, where the firmware file opens, at most 256 bytes of it as the
 * model, without surrounding whitespace.
 */
#include "core/platform/host_device_description.h"

#include <QFile>
#include <QSysInfo>

ComputerDescription HostDeviceDescription::describeComputer() const
{
    ComputerDescription description;
    description.computerName = QSysInfo::machineHostName();
    QFile product(QStringLiteral("/sys/class/dmi/id/product_name"));
    if (product.open(QIODevice::ReadOnly)) {
        description.modelIdentifier = QString::fromUtf8(product.read(256)).trimmed();
    }
    return description;
}
