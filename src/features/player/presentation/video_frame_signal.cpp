#include "features/player/presentation/video_frame_signal.h"

#include <QQuickItem>

void VideoFrameSignal::detach()
{
    const std::lock_guard lock(m_mutex);
    m_item = nullptr;
}

void VideoFrameSignal::onFrameReady(void* signal)
{
    auto* self = static_cast<VideoFrameSignal*>(signal);
    // Held while posting, so the item cannot finish its destructor in between.
    const std::lock_guard lock(self->m_mutex);
    if (self->m_item) {
        QMetaObject::invokeMethod(self->m_item, &QQuickItem::update, Qt::QueuedConnection);
    }
}
