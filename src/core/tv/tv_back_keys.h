#pragma once

#include "core/tv/window_key_handler.h"

#include <QPointer>

// The shell's back keys in the TV layout: Escape and Back that no dialog or page used
// pop the router's top page when it can pop one. With nothing to pop the key goes on to
// the focused control; held keys (repeats) never pop, and while the focus is inside an
// open popup (a menu, a sheet) the popup has them. The router is any object
// implementing BackNavigator.
class TvBackKeys : public WindowKeyHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* router READ router WRITE setRouter NOTIFY routerChanged)

public:
    explicit TvBackKeys(QQuickItem* parent = nullptr);

    QObject* router() const { return m_router; }
    void setRouter(QObject* router);

    Outcome handleKey(const QKeyEvent& key) override;

signals:
    void routerChanged();

private:
    QPointer<QObject> m_router;
};
