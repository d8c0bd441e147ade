#pragma once

#include <mutex>

class QQuickItem;

// Carries libmpv's "a new frame is ready" from its threads to the video item. The
// item may go before the renderer that owns the render context: once detached, late
// frames reach nobody.
class VideoFrameSignal {
public:
    explicit VideoFrameSignal(QQuickItem* item)
        : m_item(item)
    { }

    // The item is going away (called from its destructor, application thread).
    void detach();

    // libmpv's update callback; `signal` is a VideoFrameSignal.
    static void onFrameReady(void* signal);

private:
    std::mutex m_mutex;
    QQuickItem* m_item;
};
