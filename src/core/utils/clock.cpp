/*
 * Supplies the real clock and delay as function-local statics, each built on first use and shared
 * by its callers.
 */
#include "core/utils/clock.h"

#include <QCoroTimer>
#include <QTimer>

namespace {

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class TimerDelay final : public Delay {
public:
    QCoro::Task<> wait(std::chrono::milliseconds duration) override
    {
        // Lives in the coroutine's frame, so it outlasts the suspension at co_await.
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        timer.start(duration);
        co_await timer;
    }
};

} // namespace

Clock& Clock::system()
{
    static SystemClock clock;
    return clock;
}

Delay& Delay::real()
{
    static TimerDelay delay;
    return delay;
}
