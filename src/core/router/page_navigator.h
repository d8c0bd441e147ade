#pragma once

#include <QCoroTask>
#include <QString>
#include <QVariant>

// The one way page logic asks to be taken somewhere. Controllers get it from the
// service graph (or a test's recorder) and call it; they never reach the router's
// page stacks, and pages never relay a controller's wish through a signal. Locations
// come from the route builders in routes.h.
class PageNavigator {
public:
    virtual ~PageNavigator() = default;
    // Where the viewer is.
    virtual QString location() const = 0;
    // Replaces the current location.
    virtual void go(const QString& location) = 0;
    // Stacks a page over the current one.
    virtual void push(const QString& location) = 0;
    // Puts a page in place of the top one, so moving sideways never grows the stack.
    virtual void replaceTop(const QString& location) = 0;
    // Stacks a page and completes with what it was closed with (null when it was
    // closed any other way than `pop` with a result).
    virtual QCoro::Task<QVariant> pushForResult(QString location) = 0;
    // Closes the top page with an optional result.
    virtual void pop(const QVariant& result = {}) = 0;
};
