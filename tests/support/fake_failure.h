#pragma once

#include <QString>
#include <stdexcept>

namespace tavrin::test {

// What an operation of an in-memory fake throws when a test sets it to fail.
class FakeFailure : public std::runtime_error {
public:
    explicit FakeFailure(const QString& operation)
        : std::runtime_error(operation.toStdString() + " failed")
    { }
};

} // namespace tavrin::test
