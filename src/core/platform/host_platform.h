#pragma once

#include <QString>

// The word the cloud knows the operating system this build targets by (sign-in,
// registration, pairing, release check), and the device name used when the
// computer tells none.
inline QString hostPlatformWord()
{
#if defined(Q_OS_MACOS)
    return QStringLiteral("macos");
#elif defined(Q_OS_WIN)
    return QStringLiteral("windows");
#else
    return QStringLiteral("linux");
#endif
}

inline QString hostFallbackDeviceName()
{
#if defined(Q_OS_MACOS)
    return QStringLiteral("Mac");
#elif defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#else
    return QStringLiteral("Linux");
#endif
}
