#pragma once

#include <QString>
#include <mpv/client.h>
#include <mpv/render.h>

// The libmpv functions the player and the video item call, resolved when the first
// video engine starts rather than linked: libmpv brings in two hundred codec, device
// and network libraries whose loading cost every start of the application half a
// second and tens of megabytes before its first frame, though most runs play nothing
// for a while or at all.
class MpvLibrary {
public:
    // Loads libmpv once per process (from any thread); null when it cannot be loaded
    // or lacks one of the functions, with the reason in `loadError()`.
    static const MpvLibrary* load();
    static QString loadError();

    // The loaded library; valid only once `load()` has succeeded, which every
    // engine's creation checks before there is a core to call it with.
    static const MpvLibrary& api();

    decltype(&::mpv_create) create = nullptr;
    decltype(&::mpv_initialize) initialize = nullptr;
    decltype(&::mpv_terminate_destroy) terminateDestroy = nullptr;
    decltype(&::mpv_error_string) errorString = nullptr;
    decltype(&::mpv_set_option) setOption = nullptr;
    decltype(&::mpv_set_option_string) setOptionString = nullptr;
    decltype(&::mpv_request_log_messages) requestLogMessages = nullptr;
    decltype(&::mpv_observe_property) observeProperty = nullptr;
    decltype(&::mpv_set_wakeup_callback) setWakeupCallback = nullptr;
    decltype(&::mpv_wakeup) wakeup = nullptr;
    decltype(&::mpv_wait_event) waitEvent = nullptr;
    decltype(&::mpv_command_async) commandAsync = nullptr;
    decltype(&::mpv_set_property_async) setPropertyAsync = nullptr;
    decltype(&::mpv_render_context_create) renderContextCreate = nullptr;
    decltype(&::mpv_render_context_set_update_callback) renderContextSetUpdateCallback = nullptr;
    decltype(&::mpv_render_context_render) renderContextRender = nullptr;
    decltype(&::mpv_render_context_free) renderContextFree = nullptr;
};
