#pragma once

#include "core/tv/window_key_handler.h"

#include <QPointer>

class PlaybackController;

// The playback page's place in the window's key handlers: it sees every key after an
// open dialog and before the focused control and the shell's Back handling, so Escape
// leaves full screen before it leaves the page, and in the TV layout Back first hides
// the controls. Keys the player does not use go on as usual. The page turns it off
// while a menu or sheet of the player is open, which then takes its keys itself.
class PlaybackKeys : public WindowKeyHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlaybackController* controller READ controller WRITE setController NOTIFY controllerChanged)
    // A skip or up-next prompt holds the remote's focus: the select keys press it.
    Q_PROPERTY(bool promptFocused MEMBER m_promptFocused NOTIFY promptFocusedChanged)

public:
    explicit PlaybackKeys(QQuickItem* parent = nullptr);

    PlaybackController* controller() const { return m_controller; }
    void setController(PlaybackController* controller);

    Outcome handleKey(const QKeyEvent& key) override;

signals:
    void controllerChanged();
    void promptFocusedChanged();

private:
    QPointer<PlaybackController> m_controller;
    bool m_promptFocused = false;
};
