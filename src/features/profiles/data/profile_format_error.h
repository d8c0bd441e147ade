#pragma once

#include <QString>
#include <stdexcept>

// A profile record in a cloud reply that does not convert. The message names the
// field, never its value.
class ProfileFormatError : public std::runtime_error {
public:
    explicit ProfileFormatError(const QString& message)
        : std::runtime_error(message.toStdString())
    { }
};
