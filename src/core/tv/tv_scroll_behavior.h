#pragma once

#include "core/tv/tv_mode.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// How scrollable views behave: in the TV layout they stop hard at their ends (no
// bounce, no overscroll) and leave the arrow keys to the spatial navigator (a list's
// own key navigation would move its current item when the navigator finds nothing
// further, e.g. at its end); elsewhere they keep the platform's drag-and-overshoot and
// their key navigation. Every Flickable, ListView and GridView binds
//   boundsBehavior: TvScrollBehavior.boundsBehavior
// and every ListView and GridView also
//   keyNavigationEnabled: TvScrollBehavior.keyNavigationEnabled
class TvScrollBehavior : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int boundsBehavior READ boundsBehavior NOTIFY changed)
    Q_PROPERTY(bool keyNavigationEnabled READ keyNavigationEnabled NOTIFY changed)

public:
    // The values of Flickable.BoundsBehavior.
    static constexpr int kStopAtBounds = 0x0;
    static constexpr int kDragAndOvershootBounds = 0x3;

    // Not default-constructible, so QML makes each engine's one through `create`, over
    // that engine's TV layout.
    explicit TvScrollBehavior(TvMode& tvMode, QObject* parent = nullptr);

    static TvScrollBehavior* create(QQmlEngine* qml, QJSEngine* js);

    int boundsBehavior() const;
    bool keyNavigationEnabled() const;

signals:
    void changed();

private:
    bool tvLayout() const { return m_tvMode && m_tvMode->isTv(); }

    // Weak: a test may end the graph that owns it before the engine that made this.
    QPointer<TvMode> m_tvMode;
};
