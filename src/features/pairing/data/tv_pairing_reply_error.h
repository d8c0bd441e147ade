#pragma once

#include <stdexcept>

// A pairing reply that does not have the form the app relies on (not an object, or a
// missing or malformed member). Its text names the fault, never the reply's values.
class TvPairingReplyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
