/*
 * Watches the events passing through the application and sets one flag by the kind of the latest
 * press, telling listeners only when it changes.
 */
#include "core/tv/focus_highlight_tracker.h"

#include "core/state/qml_singleton_instance.h"

#include <QCoreApplication>
#include <QEvent>
#include <QJSEngine>

FocusHighlightTracker::FocusHighlightTracker(QObject* parent)
    : QObject(parent)
{
    // Removed from the application again when the tracker goes.
    if (auto* app = QCoreApplication::instance()) {
        app->installEventFilter(this);
    }
}

FocusHighlightTracker* FocusHighlightTracker::create(QQmlEngine* qml, QJSEngine* js)
{
    return QmlSingletonInstance<FocusHighlightTracker>::createOrOwn(
        qml, js, [](QQmlEngine* engine) { return new FocusHighlightTracker(engine); });
}

bool FocusHighlightTracker::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        setKeyboardMode(true);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        setKeyboardMode(false);
        break;
    default:
        break;
    }
    // The base class returns false, so the event still reaches its receiver; returning true would
    // swallow it.
    return QObject::eventFilter(watched, event);
}

void FocusHighlightTracker::setKeyboardMode(bool keyboard)
{
    // A held key repeats, and one press can pass the filter for several receivers, so repeats stop
    // here without a signal.
    if (m_keyboardMode == keyboard) {
        return;
    }
    m_keyboardMode = keyboard;
    emit keyboardModeChanged();
}
