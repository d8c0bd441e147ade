#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQmlIntegration>

class PlaybackController;

// Gives the playback page the first look at every key pressed in its window, ahead
// of the focused control and of the window's own Back handling: Escape leaves full
// screen before it leaves the page, and in the TV layout Back first hides the
// controls. Keys the player does not use go on as usual. Off while a menu or sheet
// of the player is open, which then takes its keys itself.
class PlaybackKeyFilter : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlaybackController* controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)

public:
    explicit PlaybackKeyFilter(QQuickItem* parent = nullptr);
    ~PlaybackKeyFilter() override;

    PlaybackController* controller() const { return m_controller; }
    void setController(PlaybackController* controller);
    bool isActive() const { return m_active; }
    void setActive(bool active);

signals:
    void controllerChanged();
    void activeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<PlaybackController> m_controller;
    bool m_active = true;
};
