#include "features/player/data/mpv_library.h"

#include <QLibrary>
#include <cassert>

namespace {

struct LoadedMpv {
    MpvLibrary functions;
    bool complete = false;
    QString error;
};

template <typename Function> bool resolve(QLibrary& library, const char* name, Function& target)
{
    target = reinterpret_cast<Function>(library.resolve(name));
    return target != nullptr;
}

LoadedMpv loadMpv()
{
    LoadedMpv loaded;
    // The client API's major version names the library file (libmpv.so.2).
    QLibrary library(QStringLiteral("mpv"), MPV_CLIENT_API_VERSION >> 16);
    if (!library.load()) {
        loaded.error = library.errorString();
        return loaded;
    }
    MpvLibrary& f = loaded.functions;
    loaded.complete = resolve(library, "mpv_create", f.create) && resolve(library, "mpv_initialize", f.initialize)
        && resolve(library, "mpv_terminate_destroy", f.terminateDestroy)
        && resolve(library, "mpv_error_string", f.errorString) && resolve(library, "mpv_set_option", f.setOption)
        && resolve(library, "mpv_set_option_string", f.setOptionString)
        && resolve(library, "mpv_request_log_messages", f.requestLogMessages)
        && resolve(library, "mpv_observe_property", f.observeProperty)
        && resolve(library, "mpv_set_wakeup_callback", f.setWakeupCallback) && resolve(library, "mpv_wakeup", f.wakeup)
        && resolve(library, "mpv_wait_event", f.waitEvent) && resolve(library, "mpv_command_async", f.commandAsync)
        && resolve(library, "mpv_set_property_async", f.setPropertyAsync)
        && resolve(library, "mpv_render_context_create", f.renderContextCreate)
        && resolve(library, "mpv_render_context_set_update_callback", f.renderContextSetUpdateCallback)
        && resolve(library, "mpv_render_context_render", f.renderContextRender)
        && resolve(library, "mpv_render_context_free", f.renderContextFree);
    if (!loaded.complete) {
        loaded.error = library.errorString();
    }
    // The library stays loaded for the rest of the process: QLibrary does not unload
    // on destruction.
    return loaded;
}

const LoadedMpv& loadedMpv()
{
    static const LoadedMpv loaded = loadMpv();
    return loaded;
}

} // namespace

const MpvLibrary* MpvLibrary::load()
{
    const LoadedMpv& loaded = loadedMpv();
    return loaded.complete ? &loaded.functions : nullptr;
}

QString MpvLibrary::loadError()
{
    return loadedMpv().error;
}

const MpvLibrary& MpvLibrary::api()
{
    const MpvLibrary* library = load();
    assert(library);
    return *library;
}
