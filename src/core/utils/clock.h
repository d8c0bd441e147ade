#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <chrono>

// Time sources are injected wherever behaviour depends on elapsed time (caches,
// back-offs, schedules), so tests can move time instead of sleeping.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    qint64 nowMs() const { return now().toMSecsSinceEpoch(); }

    // The wall clock.
    static Clock& system();
};

// Waiting for a while without blocking the event loop.
class Delay {
public:
    virtual ~Delay() = default;
    virtual QCoro::Task<> wait(std::chrono::milliseconds duration) = 0;

    // Waits on a real timer.
    static Delay& real();
};
