#pragma once

#include "core/utils/one_shot_timer.h"

#include <QList>
#include <optional>

// A one-shot timer that fires only when the test says so, and remembers every delay
// it was armed with.
class ManualOneShotTimer final : public OneShotTimer {
public:
    void start(std::chrono::milliseconds delay, std::function<void()> onTimeout) override
    {
        m_armed.append(delay);
        m_pending = std::move(onTimeout);
    }
    void stop() override { m_pending = nullptr; }
    bool isActive() const override { return static_cast<bool>(m_pending); }

    // The delay of the pending shot, if any.
    std::optional<std::chrono::milliseconds> pendingDelay() const
    {
        return isActive() ? std::optional(m_armed.last()) : std::nullopt;
    }
    const QList<std::chrono::milliseconds>& armed() const { return m_armed; }

    void fire()
    {
        auto callback = std::move(m_pending);
        m_pending = nullptr;
        if (callback) {
            callback();
        }
    }

private:
    std::function<void()> m_pending;
    QList<std::chrono::milliseconds> m_armed;
};
