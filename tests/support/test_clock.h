#pragma once

#include "core/utils/clock.h"

#include <QList>
#include <chrono>

namespace tavrin::test {

// A clock that only moves when the test moves it.
class TestClock final : public Clock {
public:
    explicit TestClock(QDateTime start = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000));

    QDateTime now() const override { return m_now; }
    void set(QDateTime now) { m_now = std::move(now); }
    void advance(std::chrono::milliseconds by) { m_now = m_now.addMSecs(by.count()); }

private:
    QDateTime m_now;
};

// Completes every wait on the next turn of the event loop and records what was asked,
// so back-off schedules are asserted without sleeping. When a clock is given it is
// moved forward by each wait.
class RecordingDelay final : public Delay {
public:
    explicit RecordingDelay(TestClock* clock = nullptr)
        : m_clock(clock)
    { }

    QCoro::Task<> wait(std::chrono::milliseconds duration) override;

    const QList<std::chrono::milliseconds>& waits() const { return m_waits; }
    void clear() { m_waits.clear(); }

private:
    TestClock* m_clock;
    QList<std::chrono::milliseconds> m_waits;
};

} // namespace tavrin::test
