#include "features/player/data/mpv_core.h"

#include "features/player/data/mpv_library.h"
#include "features/player/domain/playback_engine_error.h"

#include <QCoreApplication>
#include <QThread>
#include <clocale>
#include <cstring>

namespace {

// libmpv refuses to start under a numeric locale other than "C", which Qt sets from the environment.
void ensureCNumericLocale()
{
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    if (!current || std::strcmp(current, "C") != 0) {
        std::setlocale(LC_NUMERIC, "C");
    }
}

// The last owner may be the render thread, where destroying a core is not allowed.
void destroyOnApplicationThread(MpvCore* core)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        delete core;
        return;
    }
    QMetaObject::invokeMethod(
        app, [core] { delete core; }, Qt::QueuedConnection);
}

} // namespace

std::shared_ptr<MpvCore> MpvCore::create(const std::function<void(mpv_handle*)>& configure)
{
    const MpvLibrary* mpv = MpvLibrary::load();
    if (!mpv) {
        throw PlaybackEngineError("The video engine could not be loaded: " + MpvLibrary::loadError().toStdString());
    }
    ensureCNumericLocale();
    mpv_handle* handle = mpv->create();
    if (!handle) {
        throw PlaybackEngineError("The video engine could not be created");
    }
    std::shared_ptr<MpvCore> core(new MpvCore(handle), destroyOnApplicationThread);
    configure(handle);
    const int status = mpv->initialize(handle);
    if (status < 0) {
        throw PlaybackEngineError(std::string("The video engine could not be started: ") + mpv->errorString(status));
    }
    return core;
}

MpvCore::MpvCore(mpv_handle* handle)
    : m_handle(handle)
{ }

MpvCore::~MpvCore()
{
    MpvLibrary::api().terminateDestroy(m_handle);
}
