/*
 * Runs the automatic update check as one coroutine: wait for the route to leave "/", ask with
 * retries, then show the dialog. The listener may go during a wait, so a ticket is asked before
 * members are used again, while the flags live on in shared ownership. `busy` keeps checks from
 * overlapping, and `shown`, once set, is not cleared.
 */
#include "core/widgets/app_update_listener.h"

#include "core/utils/clock.h"
#include "core/utils/detached_task.h"
#include "core/widgets/widgets_logging.h"

#include <QTimer>
#include <chrono>

using namespace std::chrono_literals;

namespace {

constexpr int tries = 3;
// Multiplied by the number of the failed try: 600 ms, then 1200 ms, then 1800 ms.
constexpr auto pauseStep = 600ms;
// 50 polls of 100 ms make the wait about five seconds at most.
constexpr int splashPolls = 50;
constexpr auto splashPoll = 100ms;
constexpr auto settle = 400ms;

// Clears the busy flag however the check ends, a thrown error included.
template <typename Flags> class BusyScope {
public:
    explicit BusyScope(std::shared_ptr<Flags> flags)
        : m_flags(std::move(flags))
    {
        m_flags->busy = true;
    }
    ~BusyScope() { m_flags->busy = false; }
    // A copy would clear the flag when it went, while the check still ran.
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    std::shared_ptr<Flags> m_flags;
};

} // namespace

AppUpdateListener::AppUpdateListener(Check check, Location location, ShowDialog showDialog, Delay& delay)
    : m_check(std::move(check))
    , m_location(std::move(location))
    , m_showDialog(std::move(showDialog))
    , m_delay(delay)
{ }

void AppUpdateListener::scheduleCheck()
{
    // Taken now, while the listener surely exists; the queued call asks it before touching `this`.
    const AwaitGuard::Ticket mounted = m_mounted.ticket();
    QTimer::singleShot(0, [this, mounted] {
        if (mounted.ownerAlive()) {
            runDetached(lcWidgets, "the update check", [this] { return check(); });
        }
    });
}

void AppUpdateListener::resumed()
{
    if (!m_flags->shown) {
        scheduleCheck();
    }
}

QCoro::Task<> AppUpdateListener::waitForStableRoute(AwaitGuard::Ticket mounted)
{
    for (int poll = 0; poll < splashPolls; ++poll) {
        if (!mounted.ownerAlive()) {
            co_return;
        }
        if (m_location() != QLatin1String("/")) {
            break;
        }
        co_await m_delay.wait(splashPoll);
    }
    // Also reached when the polls run out on "/", so the check goes on after the settling pause
    // either way.
    if (mounted.ownerAlive()) {
        co_await m_delay.wait(settle);
    }
}

QCoro::Task<> AppUpdateListener::check()
{
    // Members are read only while the ticket says the listener still listens.
    const AwaitGuard::Ticket mounted = m_mounted.ticket();
    const std::shared_ptr<Flags> flags = m_flags;
    if (flags->busy || flags->shown || !mounted.ownerAlive()) {
        co_return;
    }
    // No wait lies between the test above and this line, so a second check on the same thread
    // finds the flag set. It stays set until the dialog has closed.
    BusyScope busy(flags);
    co_await waitForStableRoute(mounted);
    if (!mounted.ownerAlive() || flags->shown) {
        co_return;
    }
    std::optional<AppUpdateInfo> answer;
    for (int attempt = 1; attempt <= tries && !answer; ++attempt) {
        answer = co_await m_check();
        if (!mounted.ownerAlive()) {
            co_return;
        }
        if (!answer) {
            co_await m_delay.wait(pauseStep * attempt);
            if (!mounted.ownerAlive()) {
                co_return;
            }
        }
    }
    if (!answer || !(answer->updateRequired || answer->updateAvailable)) {
        co_return;
    }
    // Set before the dialog is awaited, so a return to the foreground meanwhile schedules nothing.
    flags->shown = true;
    co_await m_showDialog(*answer);
}
