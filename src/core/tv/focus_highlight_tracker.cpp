#include "core/tv/focus_highlight_tracker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QJSEngine>

FocusHighlightTracker::FocusHighlightTracker()
{
    if (auto* app = QCoreApplication::instance()) {
        app->installEventFilter(this);
    }
}

FocusHighlightTracker& FocusHighlightTracker::instance()
{
    static FocusHighlightTracker* tracker = [] {
        // Owned by the application object, so it never outlives the filter it installed.
        auto* created = new FocusHighlightTracker;
        created->setParent(QCoreApplication::instance());
        return created;
    }();
    return *tracker;
}

FocusHighlightTracker* FocusHighlightTracker::create(QQmlEngine*, QJSEngine*)
{
    FocusHighlightTracker* tracker = &instance();
    QJSEngine::setObjectOwnership(tracker, QJSEngine::CppOwnership);
    return tracker;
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
    return QObject::eventFilter(watched, event);
}

void FocusHighlightTracker::setKeyboardMode(bool keyboard)
{
    if (m_keyboardMode == keyboard) {
        return;
    }
    m_keyboardMode = keyboard;
    emit keyboardModeChanged();
}
