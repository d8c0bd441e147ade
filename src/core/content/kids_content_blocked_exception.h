#pragma once

#include <exception>

// The cloud refused a title to the kids profile; the title pages show the kids-blocked view.
class KidsContentBlockedException : public std::exception {
public:
    const char* what() const noexcept override { return "KidsContentBlockedException"; }
};
