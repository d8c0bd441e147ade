#pragma once

#include "features/player/domain/playback_engine.h"

#include <QPointer>
#include <QQuickFramebufferObject>
#include <QtQmlIntegration>
#include <memory>

class MpvCore;
class VideoFrameSignal;

// Draws the picture of a libmpv player through the render API. Put it on the page
// before the player opens anything: libmpv needs its render context first.
// Any other kind of player shows black.
class MpvVideoItem : public QQuickFramebufferObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlaybackEngine* player READ player WRITE setPlayer NOTIFY playerChanged)

public:
    explicit MpvVideoItem(QQuickItem* parent = nullptr);
    ~MpvVideoItem() override;

    Renderer* createRenderer() const override;

    PlaybackEngine* player() const { return m_player; }
    void setPlayer(PlaybackEngine* player);

    // For the renderer, while the application thread waits for it.
    std::shared_ptr<MpvCore> renderedCore() const;

signals:
    void playerChanged();

private:
    QPointer<PlaybackEngine> m_player;
    std::shared_ptr<VideoFrameSignal> m_frames;
};
