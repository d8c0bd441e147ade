#include "core/tv/window_key_handler.h"

#include "core/tv/window_key_dispatcher.h"

#include <QQuickWindow>

WindowKeyHandler::WindowKeyHandler(QQuickItem* parent)
    : QQuickItem(parent)
{
    connect(this, &QQuickItem::windowChanged, this, &WindowKeyHandler::enlist);
    // Made straight into a window's item, it has its window already.
    enlist();
}

WindowKeyHandler::~WindowKeyHandler()
{
    // QQuickItem's own destructor still reports the window going away, when this part of
    // the object is gone: its slot must not run then.
    disconnect(this, &QQuickItem::windowChanged, this, &WindowKeyHandler::enlist);
    if (m_enlistedIn) {
        WindowKeyDispatcher::of(*m_enlistedIn).withdraw(this);
    }
}

void WindowKeyHandler::setStage(Stage stage)
{
    if (m_stage == stage) {
        return;
    }
    m_stage = stage;
    m_enlistedIn = nullptr;
    enlist();
    emit stageChanged();
}

void WindowKeyHandler::setActive(bool active)
{
    if (m_active == active) {
        return;
    }
    m_active = active;
    enlist();
    emit activeChanged();
}

WindowKeyHandler::Outcome WindowKeyHandler::handleKey(const QKeyEvent&)
{
    return Outcome::ToFocus;
}

void WindowKeyHandler::enlist()
{
    QQuickWindow* wanted = m_active ? window() : nullptr;
    if (m_enlistedIn == wanted) {
        return;
    }
    if (m_enlistedIn) {
        WindowKeyDispatcher::of(*m_enlistedIn).withdraw(this);
    }
    m_enlistedIn = wanted;
    if (m_enlistedIn) {
        WindowKeyDispatcher::of(*m_enlistedIn).enlist(this);
    }
}
