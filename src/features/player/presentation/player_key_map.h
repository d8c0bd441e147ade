#pragma once

#include <Qt>

// What a key does on the playback page. On the desktop the keys are a media player
// user's habits; in the TV layout only remote-control keys count: while the controls
// are hidden left and right seek and the other arrows or select bring the controls
// back; while they show, the arrows move the focus between them.
class PlayerKeyMap {
public:
    enum class Action {
        None, // not the player's key: the focused control or the page handles it
        ShowControls,
        HideControls,
        TogglePlayPause,
        Play,
        Pause,
        SeekBackward, // by the seek interval
        SeekForward,
        VolumeUp,
        VolumeDown,
        ToggleMute,
        ToggleFullScreen,
        ExitFullScreen,
        Leave, // close the page
    };

    struct Context {
        bool tv = false;
        bool fullScreen = false;
        bool controlsVisible = true;
    };

    static Action actionFor(int key, Qt::KeyboardModifiers modifiers, Context context);

private:
    static Action mediaKeyAction(int key);
    static Action desktopAction(int key, Context context);
    static Action tvAction(int key, Qt::KeyboardModifiers modifiers, Context context);
};
