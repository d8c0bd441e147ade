#pragma once

#include <QString>

// The navigation the catalogue reload hook needs: where the viewer is, and a way to
// replace that location (not push on top of it). The app's router provides both.
class LocationRouter {
public:
    virtual ~LocationRouter() = default;
    virtual QString location() const = 0;
    virtual void go(const QString& location) = 0;
};
