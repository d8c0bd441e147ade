#pragma once

#include <QString>
#include <stdexcept>

// A record whose JSON holds a value of the wrong kind in a field that must have
// one kind. The catalogue and TMDB decoders raise it; the repositories treat it
// as a failed request. The message names the key, never the value.
class JsonTypeError : public std::runtime_error {
public:
    JsonTypeError(QLatin1StringView key, const char* expected)
        : std::runtime_error(
            QStringLiteral("JSON field \"%1\" is not %2").arg(QString(key), QLatin1StringView(expected)).toStdString())
    { }
};
