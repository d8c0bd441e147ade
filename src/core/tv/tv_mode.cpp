#include "core/tv/tv_mode.h"

#include "core/tv/android_tv_detector.h"

#include <QJSEngine>

TvMode::TvMode(TvDetector detectAuto, QObject* parent)
    : QObject(parent)
    , m_detectAuto(std::move(detectAuto))
{
}

TvMode& TvMode::instance()
{
    static TvMode mode(&AndroidTvDetector::isAndroidTv);
    return mode;
}

TvMode* TvMode::create(QQmlEngine*, QJSEngine*)
{
    TvMode* mode = &instance();
    QJSEngine::setObjectOwnership(mode, QJSEngine::CppOwnership);
    return mode;
}
