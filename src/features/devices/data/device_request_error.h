#pragma once

#include <QString>
#include <stdexcept>

// A devices request that failed, with one of the fixed English sentences the device
// message resolver translates.
class DeviceRequestError : public std::runtime_error {
public:
    explicit DeviceRequestError(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    { }

    QString message() const { return m_message; }

private:
    QString m_message;
};
