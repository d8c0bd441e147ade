/*
 * Turns a key press into one player action and keeps no state: the caller passes the layout, full
 * screen and controls flags with each call. Media keys are tried first, then presses with a system
 * modifier are turned away, and only what is left goes to the desktop or the TV table.
 */
#include "features/player/presentation/player_key_map.h"

#include "core/tv/tv_remote_keys.h"

using Action = PlayerKeyMap::Action;

PlayerKeyMap::Action PlayerKeyMap::actionFor(int key, Qt::KeyboardModifiers modifiers, Context context)
{
    // Media keys go before the modifier check, so they work in both layouts and even while Ctrl or
    // Alt is down.
    if (const Action media = mediaKeyAction(key); media != Action::None) {
        return media;
    }
    // Shortcuts with Ctrl, Alt or Meta belong to the window and the system.
    if (!TvRemoteKeys::isPlain(modifiers & ~Qt::ShiftModifier)) {
        // Shift is masked out of the check only, so Shift with K still toggles playback;
        // tvAction() gets the modifiers unmasked.
        return Action::None;
    }
    return context.tv ? tvAction(key, modifiers, context) : desktopAction(key, context);
}

PlayerKeyMap::Action PlayerKeyMap::mediaKeyAction(int key)
{
    switch (key) {
    case Qt::Key_MediaTogglePlayPause:
        return Action::TogglePlayPause;
    case Qt::Key_MediaPlay:
        return Action::Play;
    case Qt::Key_MediaPause:
    case Qt::Key_MediaStop:
        return Action::Pause;
    case Qt::Key_AudioRewind:
        return Action::SeekBackward;
    case Qt::Key_AudioForward:
        return Action::SeekForward;
    case Qt::Key_VolumeUp:
        return Action::VolumeUp;
    case Qt::Key_VolumeDown:
        return Action::VolumeDown;
    case Qt::Key_VolumeMute:
        return Action::ToggleMute;
    default:
        return Action::None;
    }
}

PlayerKeyMap::Action PlayerKeyMap::desktopAction(int key, Context context)
{
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_K:
        return Action::TogglePlayPause;
    case Qt::Key_Left:
        return Action::SeekBackward;
    case Qt::Key_Right:
        return Action::SeekForward;
    case Qt::Key_Up:
        return Action::VolumeUp;
    case Qt::Key_Down:
        return Action::VolumeDown;
    case Qt::Key_F:
        return Action::ToggleFullScreen;
    case Qt::Key_M:
        return Action::ToggleMute;
    case Qt::Key_Escape:
        // Escape goes back one step at a time: the first press leaves full screen, and the next,
        // with fullScreen false, closes the page.
        return context.fullScreen ? Action::ExitFullScreen : Action::Leave;
    default:
        return Action::None;
    }
}

PlayerKeyMap::Action PlayerKeyMap::tvAction(int key, Qt::KeyboardModifiers modifiers, Context context)
{
    // Back must come before the test for visible controls, which returns None for every key left
    // and would keep Back from hiding them.
    if (TvRemoteKeys::isBackKey(key)) {
        return context.controlsVisible ? Action::HideControls : Action::Leave;
    }
    if (context.controlsVisible) {
        return Action::None;
    }
    switch (key) {
    case Qt::Key_Left:
        return Action::SeekBackward;
    case Qt::Key_Right:
        return Action::SeekForward;
    case Qt::Key_Up:
    case Qt::Key_Down:
        return Action::ShowControls;
    default:
        // With the controls hidden, select only brings them up; it does not pause.
        return TvRemoteKeys::isActivationKey(key, modifiers) ? Action::ShowControls : Action::None;
    }
}
