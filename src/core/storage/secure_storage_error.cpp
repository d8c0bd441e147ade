/*
 * Builds the text that what() returns from a failure reason and an optional detail, as in "Secure
 * storage refused access: timeout", or the prefix alone when the detail is empty.
 */
#include "core/storage/secure_storage_error.h"

namespace {

QString prefixFor(SecureStorageError::Reason reason)
{
    switch (reason) {
    case SecureStorageError::Reason::Unavailable:
    case SecureStorageError::Reason::NoAnswer:
        return QStringLiteral("Secure storage unavailable");
    case SecureStorageError::Reason::AccessDenied:
        return QStringLiteral("Secure storage refused access");
    case SecureStorageError::Reason::Failed:
        break;
    }
    // Failed leaves the switch and lands here, so a value outside the enum also gets a prefix.
    return QStringLiteral("Secure storage failed");
}

std::string describe(SecureStorageError::Reason reason, const QString& message)
{
    const QString prefix = prefixFor(reason);
    return (message.isEmpty() ? prefix : prefix + QStringLiteral(": ") + message).toStdString();
}

} // namespace

SecureStorageError::SecureStorageError(Reason reason, const QString& message)
    : std::runtime_error(describe(reason, message))
    , m_reason(reason)
{ }
