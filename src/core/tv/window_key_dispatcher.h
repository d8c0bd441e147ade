#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class QQuickWindow;
class WindowKeyHandler;

// The one look every key pressed in a window gets before its focused control: the
// window's key handlers in order (an open dialog, then the page, then the shell), each
// passing the key on, using it up or handing it to the focused control. The order is
// the stages', never the order in which handlers were made. One per window, made by the
// first handler that enlists in it.
class WindowKeyDispatcher : public QObject {
    Q_OBJECT

public:
    static WindowKeyDispatcher& of(QQuickWindow& window);

    void enlist(WindowKeyHandler* handler);
    void withdraw(WindowKeyHandler* handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WindowKeyDispatcher(QQuickWindow& window);

    // In the order they see keys.
    std::vector<QPointer<WindowKeyHandler>> m_handlers;
};
