/*
 * Offers each key to the page's controller and reports whether it was used, so an unused key
 * travels on to the later handlers.
 */
#include "features/player/presentation/playback_keys.h"

#include "core/tv/tv_remote_keys.h"
#include "features/player/presentation/playback_controller.h"

#include <QKeyEvent>

PlaybackKeys::PlaybackKeys(QQuickItem* parent)
    : WindowKeyHandler(parent)
{
    setStage(Stage::Page);
}

void PlaybackKeys::setController(PlaybackController* controller)
{
    if (controller != m_controller) {
        m_controller = controller;
        emit controllerChanged();
    }
}

WindowKeyHandler::Outcome PlaybackKeys::handleKey(const QKeyEvent& key)
{
    // Comes before the controller's turn, which could otherwise consume the press meant for the
    // focused prompt.
    if (m_promptFocused && TvRemoteKeys::isActivationKey(key.key(), key.modifiers())) {
        return Outcome::Pass;
    }
    if (m_controller && m_controller->handleKey(key.key(), int(key.modifiers()))) {
        return Outcome::Handled;
    }
    return Outcome::Pass;
}
