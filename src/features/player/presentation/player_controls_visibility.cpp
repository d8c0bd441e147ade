/*
 * Shows the player's controls on demand and hides them when a one-shot countdown runs out. poke()
 * shows them and starts the countdown afresh, hide() ends it early, and a hold keeps them shown
 * with no countdown until it is released.
 */
#include "features/player/presentation/player_controls_visibility.h"

#include "core/utils/one_shot_timer.h"

using namespace std::chrono_literals;

// The TV layout decides first, so touch makes no difference there.
std::chrono::milliseconds PlayerControlsVisibility::hideDelay(bool touch, bool tv)
{
    if (tv) {
        return 5s;
    }
    return touch ? 4s : 3s;
}

PlayerControlsVisibility::PlayerControlsVisibility(std::unique_ptr<OneShotTimer> timer, QObject* parent)
    : QObject(parent)
    , m_timer(std::move(timer))
{
    countDown();
}

PlayerControlsVisibility::PlayerControlsVisibility(QObject* parent)
    : PlayerControlsVisibility(OneShotTimer::create(), parent)
{ }

PlayerControlsVisibility::~PlayerControlsVisibility() = default;

void PlayerControlsVisibility::setHeld(bool held)
{
    if (held == m_held) {
        return;
    }
    m_held = held;
    emit heldChanged();
    if (held) {
        // Stopped first, so that a countdown already running cannot hide controls that are held.
        m_timer->stop();
        setVisible(true);
    } else {
        countDown();
    }
}

void PlayerControlsVisibility::setTvLayout(bool tv)
{
    if (tv == m_tv) {
        return;
    }
    m_tv = tv;
    // Only a running countdown is restarted, with the full new delay.
    if (m_timer->isActive()) {
        countDown();
    }
}

void PlayerControlsVisibility::poke()
{
    setVisible(true);
    countDown();
}

void PlayerControlsVisibility::hide()
{
    if (m_held) {
        return;
    }
    m_timer->stop();
    setVisible(false);
}

void PlayerControlsVisibility::setVisible(bool visible)
{
    if (visible != m_visible) {
        m_visible = visible;
        emit visibleChanged();
    }
}

void PlayerControlsVisibility::countDown()
{
    // Lets poke() show the controls during a hold without starting a countdown.
    if (m_held) {
        return;
    }
    m_timer->start(hideDelay(false, m_tv), [this] { setVisible(false); });
}
