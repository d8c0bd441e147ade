#pragma once

#include <QCoroTask>

// Tells whether the device is a television. Desktop computers are not; a platform
// that can tell plugs its answer in here without changing the callers.
class AndroidTvDetector {
public:
    static QCoro::Task<bool> isAndroidTv();
};
