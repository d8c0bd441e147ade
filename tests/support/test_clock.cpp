/*
 * Moves the clock, if there is one, before yielding to the event loop, so the caller resumes at
 * the later time.
 */
#include "support/test_clock.h"

#include <QCoroTimer>
#include <QTimer>

namespace tavrin::test {

TestClock::TestClock(QDateTime start)
    : m_now(std::move(start))
{ }

QCoro::Task<> RecordingDelay::wait(std::chrono::milliseconds duration)
{
    m_waits.append(duration);
    if (m_clock) {
        m_clock->advance(duration);
    }
    QTimer turn;
    turn.setSingleShot(true);
    turn.start(0);
    co_await turn;
}

} // namespace tavrin::test
