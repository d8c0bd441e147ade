#pragma once

#include <QString>
#include <stdexcept>

// The cloud answered with a body of a shape the caller cannot read (a title that is
// not a JSON object, for instance). The message names the request, never its data.
class MalformedAnswerError : public std::runtime_error {
public:
    explicit MalformedAnswerError(const QString& what)
        : std::runtime_error(what.toStdString())
    { }
};
