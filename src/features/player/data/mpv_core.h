#pragma once

#include <atomic>
#include <functional>
#include <memory>

struct mpv_handle;

// One libmpv core, shared by its player and the video item's renderer so that the
// render context is always freed before the core goes. The core is destroyed on
// the application thread, whichever owner lets go last.
class MpvCore {
public:
    // Creates a core, lets `configure` set its options, then starts it.
    // Throws PlaybackEngineError when libmpv refuses.
    static std::shared_ptr<MpvCore> create(const std::function<void(mpv_handle*)>& configure);

    ~MpvCore();
    MpvCore(const MpvCore&) = delete;
    MpvCore& operator=(const MpvCore&) = delete;

    mpv_handle* handle() const { return m_handle; }

    // Set by the renderer (any thread) once a render context draws this core.
    bool hasRenderContext() const { return m_renderContext.load(); }
    void setRenderContext(bool attached) { m_renderContext.store(attached); }

private:
    explicit MpvCore(mpv_handle* handle);

    mpv_handle* m_handle;
    std::atomic<bool> m_renderContext{false};
};
