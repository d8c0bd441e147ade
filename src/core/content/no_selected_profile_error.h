#pragma once

#include <stdexcept>

// Watch data belongs to a profile: nothing can be read or reported before one is chosen.
class NoSelectedProfileError : public std::logic_error {
public:
    NoSelectedProfileError()
        : std::logic_error("No selected profile. Select a profile before syncing watch data.")
    { }
};
