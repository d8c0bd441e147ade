#pragma once

#include <QCoroTask>

// The home page's data holder, as seen by code that must make it reload everything
// after the catalogue changed. It exists only while the home route is shown.
class HomeDataHolder {
public:
    virtual ~HomeDataHolder() = default;
    // Reloads the home data whatever its age; completes when the reload has ended.
    virtual QCoro::Task<> forceRefresh() = 0;
};
