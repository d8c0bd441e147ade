#pragma once

#include <QObject>

// What the back keys of the TV layout need of the router: whether its top page can
// be popped, and popping it. The router implements it as a QObject interface
// (Q_INTERFACES(BackNavigator)), so QML can hand the router to `TvShell`.
class BackNavigator {
public:
    virtual ~BackNavigator() = default;
    virtual bool canPop() const = 0;
    // Pops the top page, as the page's own back button does.
    virtual void popPage() = 0;
};

#define BackNavigator_iid "org.tavrin.BackNavigator"
Q_DECLARE_INTERFACE(BackNavigator, BackNavigator_iid)
