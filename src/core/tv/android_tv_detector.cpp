/*
 * Answers false on every call, without suspending along the way.
 */
#include "core/tv/android_tv_detector.h"

QCoro::Task<bool> AndroidTvDetector::isAndroidTv()
{
    co_return false;
}
