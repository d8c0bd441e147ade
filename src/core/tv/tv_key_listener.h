#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

// The back keys of the TV layout: while active, Escape and Back pressed anywhere in
// the window pop the router's top page when it can pop one, before any control sees
// the key. With nothing to pop the key goes on to the controls as usual; held keys
// (repeats) never pop, and while the focus is inside an open popup the popup has them. The router is any object
// implementing BackNavigator.
class TvKeyListener : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* router READ router WRITE setRouter NOTIFY routerChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

public:
    explicit TvKeyListener(QQuickItem* parent = nullptr);
    ~TvKeyListener() override;

    QObject* router() const { return m_router; }
    void setRouter(QObject* router);
    bool active() const { return m_active; }
    void setActive(bool active);

signals:
    void routerChanged();
    void activeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void listenTo(QQuickWindow* window);

    QPointer<QObject> m_router;
    QPointer<QQuickWindow> m_listening;
    bool m_active = false;
};
