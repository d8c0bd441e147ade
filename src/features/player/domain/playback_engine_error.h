#pragma once

#include <stdexcept>

// A failure of the video engine: it could not be created, refused an address, or
// failed a command. The message is safe to show and to log (never a token).
class PlaybackEngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
