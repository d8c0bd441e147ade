#pragma once

#include <stdexcept>

// A cloud reply to a playlist request that does not have the shape of its record
// (a wrongly typed field, a missing id, an object where a list belongs). It is not a
// PlaylistsException: the request itself succeeded, the reply is what is wrong.
// The text names the field only, never its value.
class PlaylistReplyFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
