/*
 * Implements OneShotTimer on a QTimer, which needs a running Qt event loop in its thread. The
 * callback is stored beside the timer: start sets both, stop clears both, and the timeout handler
 * empties the slot before it runs the callback.
 */
#include "core/utils/one_shot_timer.h"

#include <QTimer>
#include <algorithm>
#include <limits>

namespace {

class EventLoopTimer final : public OneShotTimer {
public:
    EventLoopTimer()
    {
        m_timer.setSingleShot(true);
        // A coarse timer may be 5 % late, which on a 3-day interval is hours.
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // The callback may start the timer again; take it out first.
            auto callback = std::move(m_onTimeout);
            // A moved-from std::function is left in an unspecified state, so it is emptied
            // explicitly.
            m_onTimeout = nullptr;
            if (callback) {
                callback();
            }
        });
    }

    void start(std::chrono::milliseconds delay, std::function<void()> onTimeout) override
    {
        m_onTimeout = std::move(onTimeout);
        m_timer.start(clampToRange(delay));
    }

    void stop() override
    {
        m_timer.stop();
        m_onTimeout = nullptr;
    }

    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
    std::function<void()> m_onTimeout;
};

} // namespace

std::chrono::milliseconds OneShotTimer::clampToRange(std::chrono::milliseconds delay)
{
    using std::chrono::milliseconds;
    // A delay of 30 days, 2,592,000,000 ms, is held to 2,147,483,647 ms, about 24.8 days.
    return std::clamp(delay, milliseconds(0), milliseconds(std::numeric_limits<int>::max()));
}

std::unique_ptr<OneShotTimer> OneShotTimer::create()
{
    return std::make_unique<EventLoopTimer>();
}
