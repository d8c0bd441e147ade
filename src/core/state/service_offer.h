#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

// How the service graph hands its objects to the code behind pages: one slot per
// type, filled by the graph's owner before any page exists and emptied when the
// graph goes away. Page-scoped holders look their services up here by type; the
// graph keeps ownership. Types the graph keeps to itself are never offered, so a
// look-up of them fails.
template <typename T> class ServiceOffer {
public:
    static void set(T* instance) { s_instance = instance; }
    static T* find() { return s_instance; }

    // A missing offer is a set-up fault of the program.
    static T& get()
    {
        if (!s_instance) {
            throw std::logic_error(std::string("no service offered for ") + typeid(T).name());
        }
        return *s_instance;
    }

private:
    static inline T* s_instance = nullptr;
};
