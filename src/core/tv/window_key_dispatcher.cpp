/*
 * Filters a window's key presses before the focused item gets them, offering each to the enlisted
 * handlers in stage order until one uses it up or sends it to the focus. The dispatcher is a
 * direct child of its window, which owns it and is searched for it on later calls.
 */
#include "core/tv/window_key_dispatcher.h"

#include "core/tv/window_key_handler.h"

#include <QKeyEvent>
#include <QQuickWindow>
#include <algorithm>

WindowKeyDispatcher::WindowKeyDispatcher(QQuickWindow& window)
    : QObject(&window)
{
    window.installEventFilter(this);
}

WindowKeyDispatcher& WindowKeyDispatcher::of(QQuickWindow& window)
{
    if (auto* existing = window.findChild<WindowKeyDispatcher*>(QString(), Qt::FindDirectChildrenOnly)) {
        return *existing;
    }
    return *new WindowKeyDispatcher(window);
}

void WindowKeyDispatcher::enlist(WindowKeyHandler* handler)
{
    // Taken out first, so a handler that enlists again is held once and moves to its new place.
    withdraw(handler);
    // Before the first of a later stage, so the newest of a stage goes first.
    const auto place = std::find_if(
        m_handlers.begin(), m_handlers.end(), [stage = handler->stage()](const QPointer<WindowKeyHandler>& other) {
            return other && other->stage() >= stage;
        });
    // With Dialog, Page, Page enlisted, a new Page handler goes in at index 1, ahead of both older
    // ones.
    m_handlers.insert(place, handler);
}

void WindowKeyDispatcher::withdraw(WindowKeyHandler* handler)
{
    std::erase_if(
        m_handlers, [handler](const QPointer<WindowKeyHandler>& other) { return !other || other == handler; });
}

bool WindowKeyDispatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || watched != parent()) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // A handler may open or close a dialog, and so change the stack, while it answers.
    const std::vector<QPointer<WindowKeyHandler>> stack = m_handlers;
    for (const QPointer<WindowKeyHandler>& handler : stack) {
        // Tested at each step, because an earlier handler may have destroyed or hidden this one
        // since the copy was made.
        if (!handler || !handler->isVisible()) {
            continue;
        }
        switch (handler->handleKey(key)) {
        case WindowKeyHandler::Outcome::Pass:
            continue;
        case WindowKeyHandler::Outcome::Handled:
            event->accept();
            return true;
        case WindowKeyHandler::Outcome::ToFocus:
            return false;
        }
    }
    return false;
}
