#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Which dialog the devices page shows; QML compares by name: `DevicePromptKind.Rename`.
namespace DevicePromptKinds {
Q_NAMESPACE
QML_NAMED_ELEMENT(DevicePromptKind)

enum class DevicePromptKind {
    None,
    Options, // the choices for another device
    Rename, // the name field
    Lock, // why a device cannot be removed yet
    Failure, // an action failed or was refused
};
Q_ENUM_NS(DevicePromptKind)
} // namespace DevicePromptKinds

using DevicePromptKind = DevicePromptKinds::DevicePromptKind;

// A dialog of the devices page.
struct DevicePrompt {
    DevicePromptKind kind = DevicePromptKind::None;
    QString title;
    QString body;
    // Options: the device's platform glyph.
    QString icon;
    // Rename: the field's starting text.
    QString text;

    bool operator==(const DevicePrompt&) const = default;
};
