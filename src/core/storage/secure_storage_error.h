#pragma once

#include <QString>
#include <stdexcept>

// A keychain call that failed. `Unavailable` means there is no usable secret service
// (none running, or its login collection is locked): the app cannot keep a session and
// must say so, never fall back to storing secrets in the clear. `NoAnswer` means the
// keychain gave no answer in time, as while its unlock prompt is open: what it holds is
// unknown, not lost.
class SecureStorageError : public std::runtime_error {
public:
    enum class Reason {
        Unavailable,
        NoAnswer,
        AccessDenied,
        Failed,
    };

    SecureStorageError(Reason reason, const QString& message);

    Reason reason() const { return m_reason; }
    bool isUnavailable() const { return m_reason == Reason::Unavailable || m_reason == Reason::NoAnswer; }
    QString message() const { return QString::fromUtf8(what()); }

private:
    Reason m_reason;
};
