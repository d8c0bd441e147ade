#pragma once

#include <QString>
#include <exception>
#include <string>

// The cloud refused to remove a device that is still inside its 30-day lock.
class DeviceLockException : public std::exception {
public:
    explicit DeviceLockException(int daysRemaining);

    int daysRemaining() const { return m_daysRemaining; }
    QString message() const { return lockText(m_daysRemaining); }
    const char* what() const noexcept override { return m_text.c_str(); }

    // The sentence the device message resolver translates, also used for local refusals.
    static QString lockText(int days);

private:
    int m_daysRemaining;
    std::string m_text;
};
