/*
 * Shows an mpv player's picture as a Qt Quick item. The item shares one VideoFrameSignal with the
 * renderers it creates, and a change or the destruction of the player requests a new frame.
 */
#include "features/player/presentation/mpv_video_item.h"

#include "features/player/data/mpv_player.h"
#include "features/player/presentation/mpv_video_renderer.h"
#include "features/player/presentation/video_frame_signal.h"

MpvVideoItem::MpvVideoItem(QQuickItem* parent)
    : QQuickFramebufferObject(parent)
    , m_frames(std::make_shared<VideoFrameSignal>(this))
{ }

MpvVideoItem::~MpvVideoItem()
{
    // A renderer can outlive its item, so the shared signal is detached before the item goes.
    m_frames->detach();
}

QQuickFramebufferObject::Renderer* MpvVideoItem::createRenderer() const
{
    return new MpvVideoRenderer(m_frames);
}

void MpvVideoItem::setPlayer(PlaybackEngine* player)
{
    if (player == m_player) {
        return;
    }
    // Otherwise the destruction of a former player would still trigger updates here.
    if (m_player) {
        disconnect(m_player, nullptr, this, nullptr);
    }
    m_player = player;
    if (player) {
        // A closed player must let go of its picture at the next frame.
        connect(player, &QObject::destroyed, this, &QQuickItem::update);
    }
    update();
    emit playerChanged();
}

std::shared_ptr<MpvCore> MpvVideoItem::renderedCore() const
{
    auto* mpv = qobject_cast<MpvPlayer*>(m_player.data());
    // Null without a player, or with an engine that is not an MpvPlayer.
    return mpv ? mpv->core() : nullptr;
}
