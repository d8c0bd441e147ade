/*
 * Draws the current frame of a libmpv core into the framebuffer of a Qt Quick item. synchronize()
 * takes the wanted core from the item, and render() then compares it with the attached one,
 * swapping the render context through detach() and attach() before it draws. The context is
 * created and used with Qt's OpenGL context current, so the swap happens in render() and not in
 * synchronize().
 */
#include "features/player/presentation/mpv_video_renderer.h"

#include "features/player/data/mpv_core.h"
#include "features/player/data/mpv_library.h"
#include "features/player/domain/playback_log.h"
#include "features/player/presentation/mpv_video_item.h"
#include "features/player/presentation/video_frame_signal.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QQuickOpenGLUtils>
#include <mpv/render_gl.h>

namespace {

void* glProcAddress(void*, const char* name)
{
    // Looks functions up in whichever context is current at the call, so attach() must run with
    // one current.
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void*>(context->getProcAddress(name)) : nullptr;
}

} // namespace

MpvVideoRenderer::MpvVideoRenderer(std::shared_ptr<VideoFrameSignal> frames)
    : m_frames(std::move(frames))
{ }

MpvVideoRenderer::~MpvVideoRenderer()
{
    // Runs while m_frames still exists, so the render context, whose callback points into it, ends
    // first.
    detach();
}

QOpenGLFramebufferObject* MpvVideoRenderer::createFramebufferObject(const QSize& size)
{
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    return new QOpenGLFramebufferObject(size, format);
}

void MpvVideoRenderer::synchronize(QQuickFramebufferObject* item)
{
    m_wanted = static_cast<MpvVideoItem*>(item)->renderedCore();
}

void MpvVideoRenderer::render()
{
    // A failed attach() leaves m_core empty, so the two still differ and the next render() tries
    // again.
    if (m_wanted != m_core) {
        detach();
        if (m_wanted) {
            attach(m_wanted);
        }
    }
    // Reached with no core wanted or after a failed attach(): the item is painted opaque black.
    if (!m_context) {
        QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
        gl->glClearColor(0, 0, 0, 1);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    QOpenGLFramebufferObject* target = framebufferObject();
    mpv_opengl_fbo fbo{static_cast<int>(target->handle()), target->width(), target->height(), 0};
    int flipY = 0; // Qt's framebuffer item shows it upright as it is
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
        {MPV_RENDER_PARAM_FLIP_Y, &flipY},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    MpvLibrary::api().renderContextRender(m_context, params);
    // libmpv changes OpenGL state the Qt Quick scene graph also uses, so it is reset after the
    // draw.
    QQuickOpenGLUtils::resetOpenGLState();
}

void MpvVideoRenderer::attach(std::shared_ptr<MpvCore> core)
{
    mpv_opengl_init_params glInit{&glProcAddress, nullptr};
    const char* apiType = MPV_RENDER_API_TYPE_OPENGL;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(apiType)},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glInit},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    const int status = MpvLibrary::api().renderContextCreate(&m_context, core->handle(), params);
    if (status < 0) {
        m_context = nullptr;
        qCWarning(lcPlayback) << "the video picture cannot be drawn:" << MpvLibrary::api().errorString(status);
        return;
    }
    // The callback gets a raw pointer; m_frames keeps its target alive.
    MpvLibrary::api().renderContextSetUpdateCallback(m_context, &VideoFrameSignal::onFrameReady, m_frames.get());
    m_core = std::move(core);
    m_core->setRenderContext(true);
    // Tells the player, on its own thread, that its media may open now.
    MpvLibrary::api().wakeup(m_core->handle());
}

void MpvVideoRenderer::detach()
{
    if (m_context) {
        MpvLibrary::api().renderContextFree(m_context);
        m_context = nullptr;
    }
    if (m_core) {
        m_core->setRenderContext(false);
        m_core.reset();
    }
}
