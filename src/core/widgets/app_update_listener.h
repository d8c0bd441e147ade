#pragma once

#include "core/services/app_update_info.h"
#include "core/state/await_guard.h"

#include <QCoroTask>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class Delay;

// Asks once after start-up, and again each time the app comes back to the foreground,
// whether the cloud announces a newer release, and shows the update dialog at most once
// per run. It waits until the splash page is left (or about five seconds went by), then
// tries up to three times with growing pauses, since the check answers none on every
// failure. One check runs at a time.
class AppUpdateListener {
public:
    using Check = std::function<QCoro::Task<std::optional<AppUpdateInfo>>()>;
    using ShowDialog = std::function<QCoro::Task<>(AppUpdateInfo)>;
    using Location = std::function<QString()>;

    AppUpdateListener(Check check, Location location, ShowDialog showDialog, Delay& delay);

    // Checks on the next turn of the event loop (after the frame being drawn).
    void scheduleCheck();
    // The app came back to the foreground.
    void resumed();
    // The app is going: no check goes on past its next wait, and none starts.
    void unmount() { m_mounted.close(); }

    QCoro::Task<> check();

    bool shown() const { return m_flags->shown; }
    bool busy() const { return m_flags->busy; }

private:
    // Shared with running checks, which may end after the listener is gone.
    struct Flags {
        bool shown = false;
        bool busy = false;
    };

    QCoro::Task<> waitForStableRoute(AwaitGuard::Ticket mounted);

    Check m_check;
    Location m_location;
    ShowDialog m_showDialog;
    Delay& m_delay;
    AwaitGuard m_mounted;
    std::shared_ptr<Flags> m_flags = std::make_shared<Flags>();
};
