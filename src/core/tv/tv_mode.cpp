/*
 * Combines the device detection with two stored user choices into the flags behind isTv. Both
 * coroutines can outlive this object while suspended, so they hold a QPointer to it and test it
 * before touching members again; the store they are given must last until they finish.
 * ensureInitialized gathers its readings in locals and commits them together, while
 * setTvLayoutEnabled changes flags and stores them step by step.
 */
#include "core/tv/tv_mode.h"

#include "core/state/qml_singleton_instance.h"
#include "core/storage/secure_storage_error.h"
#include "core/storage/secure_storage_service.h"
#include "core/tv/android_tv_detector.h"
#include "core/tv/tv_logging.h"

#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>

TvMode::TvMode(QObject* parent)
    : TvMode(&AndroidTvDetector::isAndroidTv, parent)
{ }

TvMode::TvMode(TvDetector detectAuto, QObject* parent)
    : QObject(parent)
    , m_detectAuto(std::move(detectAuto))
{ }

TvMode* TvMode::create(QQmlEngine* qml, QJSEngine* js)
{
    // An instance made by this lambda is a child of the engine and is destroyed with it.
    return QmlSingletonInstance<TvMode>::createOrOwn(qml, js, [](QQmlEngine* engine) { return new TvMode(engine); });
}

TvMode* TvMode::forEngine(QQmlEngine& engine)
{
    return QmlSingletonInstance<TvMode>::inEngine(engine, "TvMode");
}

TvMode* TvMode::of(const QObject* place)
{
    QQmlEngine* engine = place ? qmlEngine(place) : nullptr;
    return engine ? forEngine(*engine) : nullptr;
}

QCoro::Task<> TvMode::ensureInitialized(SecureStorageService* store)
{
    if (m_initialized) {
        co_return;
    }
    QPointer<TvMode> self(this);
    const bool autoTv = co_await m_detectAuto();
    bool forceTv = false;
    bool preferMobile = false;
    // Detection has already finished outside this block, so a store failure does not lose its
    // result.
    try {
        forceTv = co_await store->getForceTvLayout();
        preferMobile = co_await store->getPreferMobileLayout();
        if (preferMobile && isTvLayoutLocked()) {
            preferMobile = false;
            co_await store->setPreferMobileLayout(false);
        }
    } catch (const SecureStorageError& error) {
        qCWarning(lcTv) << "layout choices unreadable, starting without them:" << error.message();
    }
    // Two calls can both pass the first check while neither has finished; the later one finds the
    // flag set here and drops its readings.
    if (!self || m_initialized) {
        co_return;
    }
    const bool changedFlags = autoTv != m_autoTv || forceTv != m_forceTv || preferMobile != m_preferMobile;
    m_autoTv = autoTv;
    m_forceTv = forceTv;
    m_preferMobile = preferMobile;
    m_initialized = true;
    // Whatever is already bound to the flags must see them.
    if (changedFlags) {
        emit changed();
    }
}

QCoro::Task<> TvMode::setTvLayoutEnabled(bool enabled, SecureStorageService* store)
{
    QPointer<TvMode> self(this);
    if (enabled) {
        // This preference outranks the other two flags in isTv, so it has to go first. On a
        // detected TV, clearing it is enough: isTv turns true through m_autoTv while m_forceTv
        // becomes false.
        m_preferMobile = false;
        co_await store->setPreferMobileLayout(false);
        if (!self) {
            co_return;
        }
        // On a detected TV, "on" means following the detection rather than forcing it.
        m_forceTv = !m_autoTv;
        co_await store->setForceTvLayout(m_forceTv);
    } else if (m_autoTv) {
        // A detected TV stays detected: the phone layout has to be preferred over it.
        m_preferMobile = true;
        co_await store->setPreferMobileLayout(true);
    } else {
        m_forceTv = false;
        co_await store->setForceTvLayout(false);
    }
    if (self) {
        emit changed();
    }
}
