#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class TvMode;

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

    explicit TvScrollBehavior(QObject* parent = nullptr);
    TvScrollBehavior(TvMode& tvMode, QObject* parent = nullptr);

    int boundsBehavior() const;
    bool keyNavigationEnabled() const;

signals:
    void changed();

private:
    TvMode& m_tvMode;
};
