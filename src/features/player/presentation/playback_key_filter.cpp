#include "features/player/presentation/playback_key_filter.h"

#include "features/player/presentation/playback_controller.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>

PlaybackKeyFilter::PlaybackKeyFilter(QQuickItem* parent)
    : QQuickItem(parent)
{
    // The application's filters run before any filter of the window, so the page
    // sees the key before the window-wide Back handling, however that was installed.
    QCoreApplication::instance()->installEventFilter(this);
}

PlaybackKeyFilter::~PlaybackKeyFilter()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

void PlaybackKeyFilter::setController(PlaybackController* controller)
{
    if (controller != m_controller) {
        m_controller = controller;
        emit controllerChanged();
    }
}

void PlaybackKeyFilter::setActive(bool active)
{
    if (active != m_active) {
        m_active = active;
        emit activeChanged();
    }
}

bool PlaybackKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !m_active || !m_controller || !isVisible() || watched != window()) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (m_controller->handleKey(key->key(), int(key->modifiers()))) {
        event->accept();
        return true;
    }
    return false;
}
