#pragma once

#include <QQuickFramebufferObject>
#include <memory>

class MpvCore;
class VideoFrameSignal;
struct mpv_render_context;

// Lives on the render thread: owns the render context of the core its item shows,
// and frees it before letting go of that core.
class MpvVideoRenderer final : public QQuickFramebufferObject::Renderer {
public:
    explicit MpvVideoRenderer(std::shared_ptr<VideoFrameSignal> frames);
    ~MpvVideoRenderer() override;

    QOpenGLFramebufferObject* createFramebufferObject(const QSize& size) override;
    void synchronize(QQuickFramebufferObject* item) override;
    void render() override;

private:
    void attach(std::shared_ptr<MpvCore> core);
    void detach();

    std::shared_ptr<VideoFrameSignal> m_frames;
    std::shared_ptr<MpvCore> m_wanted; // what the item shows, taken at synchronisation
    std::shared_ptr<MpvCore> m_core; // what the render context draws
    mpv_render_context* m_context = nullptr;
};
