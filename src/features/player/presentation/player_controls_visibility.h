#pragma once

#include <QObject>
#include <QtQmlIntegration>
#include <chrono>
#include <memory>

class OneShotTimer;

// When the player's controls (and the mouse pointer) show: from the page's opening
// until a while after the last interaction, and for as long as a menu or dialog of
// the player is open.
class PlayerControlsVisibility : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the playback controller")
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool held READ isHeld WRITE setHeld NOTIFY heldChanged)

public:
    // The pointer controls hide 3 s after the pointer last moved, the touch controls
    // 4 s after the last touch; in the TV layout both wait 5 s.
    static std::chrono::milliseconds hideDelay(bool touch, bool tv);

    explicit PlayerControlsVisibility(std::unique_ptr<OneShotTimer> timer, QObject* parent = nullptr);
    explicit PlayerControlsVisibility(QObject* parent = nullptr);
    ~PlayerControlsVisibility() override;

    bool isVisible() const { return m_visible; }
    bool isHeld() const { return m_held; }
    void setHeld(bool held);
    void setTvLayout(bool tv);

    // The viewer moved the pointer, touched or pressed a key: show, and count down again.
    Q_INVOKABLE void poke();
    Q_INVOKABLE void hide();

signals:
    void visibleChanged();
    void heldChanged();

private:
    void setVisible(bool visible);
    void countDown();

    std::unique_ptr<OneShotTimer> m_timer;
    bool m_visible = true;
    bool m_held = false;
    bool m_tv = false;
};
