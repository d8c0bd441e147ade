#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The kind of host a registered device runs on, as the cloud names it. QML compares by
// name: `DevicePlatform.Linux`.
namespace DevicePlatforms {
Q_NAMESPACE
QML_NAMED_ELEMENT(DevicePlatform)

enum class DevicePlatform {
    Android,
    Ios,
    Tvos,
    Windows,
    Macos,
    Linux,
    Web,
    Roku,
    Firetv,
    Smarttv,
    Unknown,
};
Q_ENUM_NS(DevicePlatform)

// The value whose name equals `text` regardless of case (the text is not trimmed);
// anything else is Unknown.
DevicePlatform devicePlatformFromString(const QString& text);
// The cloud's name of the value: "linux", "firetv".
QString devicePlatformName(DevicePlatform platform);
} // namespace DevicePlatforms

using DevicePlatform = DevicePlatforms::DevicePlatform;
using DevicePlatforms::devicePlatformFromString;
using DevicePlatforms::devicePlatformName;
