#pragma once

#include <chrono>
#include <functional>
#include <memory>

// A single-shot timer of the event loop, behind an interface so schedules can be
// driven by tests without waiting.
class OneShotTimer {
public:
    virtual ~OneShotTimer() = default;

    // Replaces any pending shot.
    virtual void start(std::chrono::milliseconds delay, std::function<void()> onTimeout) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

    // The event loop's timers take 0 to 2^31-1 ms; longer or negative delays are held to that range.
    static std::chrono::milliseconds clampToRange(std::chrono::milliseconds delay);

    // A timer on the Qt event loop.
    static std::unique_ptr<OneShotTimer> create();
};
