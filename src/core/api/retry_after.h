#pragma once

#include <QByteArray>
#include <chrono>
#include <optional>

// A retry-after header holding a whole number of seconds above 0, held to 1..10 s;
// none for any other text (an HTTP date included).
std::optional<std::chrono::seconds> parseRetryAfter(const QByteArray& value);
