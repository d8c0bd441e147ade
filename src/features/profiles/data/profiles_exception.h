#pragma once

#include <QString>
#include <optional>
#include <stdexcept>

// A failed profile request. Its text form is exactly its English message, which the
// profile message resolver recognises; `errorCode` is the machine code where known.
class ProfilesException : public std::runtime_error {
public:
    explicit ProfilesException(QString message, std::optional<QString> errorCode = std::nullopt);

    QString message() const { return m_message; }
    std::optional<QString> errorCode() const { return m_errorCode; }

private:
    QString m_message;
    std::optional<QString> m_errorCode;
};
