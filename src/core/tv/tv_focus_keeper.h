#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

// Keeps the remote's focus on a control. While active, whenever the focus of its window
// leaves the controls for nothing, a hidden item or a page's frame (a dialog closed over
// a control that is gone, a row deleted, a page replaced) it goes back to the control
// that had it when that is shown again, else to the control nearest where it was. It
// waits one turn of the event loop first, so a dialog or page that places the focus
// itself goes first.
class TvFocusKeeper : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)

public:
    explicit TvFocusKeeper(QQuickItem* parent = nullptr);

    bool isActive() const { return m_active; }
    void setActive(bool active);

    // The control `item` is or sits in, or null.
    static QQuickItem* controlOf(QQuickItem* item);

signals:
    void activeChanged();

private:
    void watch(QQuickWindow* window);
    void focusMoved();
    void mend();

    bool m_active = false;
    QPointer<QQuickWindow> m_watched;
    QPointer<QQuickItem> m_lastControl;
    QRectF m_lastPlace;
    bool m_mendPending = false;
};
