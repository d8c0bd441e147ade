#pragma once

#include <QString>

// What the host says about this computer.
struct ComputerDescription {
    QString computerName; // the name the user gave it, e.g. "Anna's laptop"
    QString modelIdentifier; // the maker's model, e.g. "ThinkPad X1 Carbon Gen 9"
    bool operator==(const ComputerDescription&) const = default;
};

class DeviceDescriptionProvider {
public:
    virtual ~DeviceDescriptionProvider() = default;
    // Throws when the system cannot be asked.
    virtual ComputerDescription describeComputer() const = 0;
};
