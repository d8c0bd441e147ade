/*
 * Converts between platform names and enum values through Qt's meta-object data, so the enum's
 * keys serve both directions and renaming one changes the accepted text.
 */
#include "features/devices/data/device_platform.h"

#include <QMetaEnum>

namespace DevicePlatforms {

namespace {

const QMetaEnum& platformEnum()
{
    static const QMetaEnum meta = QMetaEnum::fromType<DevicePlatform>();
    return meta;
}

} // namespace

DevicePlatform devicePlatformFromString(const QString& text)
{
    const QMetaEnum& meta = platformEnum();
    for (int i = 0; i < meta.keyCount(); ++i) {
        if (text.compare(QLatin1String(meta.key(i)), Qt::CaseInsensitive) == 0) {
            return static_cast<DevicePlatform>(meta.value(i));
        }
    }
    return DevicePlatform::Unknown;
}

// Firetv gives "firetv"; a number outside the enum has no key and gives empty text.
QString devicePlatformName(DevicePlatform platform)
{
    return QString::fromLatin1(platformEnum().valueToKey(static_cast<int>(platform))).toLower();
}

} // namespace DevicePlatforms
