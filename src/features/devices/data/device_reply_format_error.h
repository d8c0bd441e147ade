#pragma once

#include <stdexcept>

// A devices reply that arrived but does not read as devices.
class DeviceReplyFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
