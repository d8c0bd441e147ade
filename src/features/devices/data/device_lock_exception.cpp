/*
 * Builds the refusal's sentence at construction, because what() returns a pointer into m_text; one
 * day takes the singular.
 */
#include "features/devices/data/device_lock_exception.h"

DeviceLockException::DeviceLockException(int daysRemaining)
    : m_daysRemaining(daysRemaining)
    , m_text(lockText(daysRemaining).toStdString())
{ }

QString DeviceLockException::lockText(int days)
{
    return QStringLiteral("This device cannot be removed for %1 more day%2.")
        .arg(days)
        .arg(days == 1 ? QString() : QStringLiteral("s"));
}
