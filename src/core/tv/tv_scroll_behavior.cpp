/*
 * Turns the engine's TV layout flag into scroll settings for QML. Both values are computed on each
 * read, so forwarding TvMode's change signal is what makes bindings re-evaluate.
 */
#include "core/tv/tv_scroll_behavior.h"

#include "core/tv/tv_mode.h"

TvScrollBehavior::TvScrollBehavior(TvMode& tvMode, QObject* parent)
    : QObject(parent)
    , m_tvMode(&tvMode)
{
    connect(&tvMode, &TvMode::changed, this, &TvScrollBehavior::changed);
}

TvScrollBehavior* TvScrollBehavior::create(QQmlEngine* qml, QJSEngine*)
{
    return new TvScrollBehavior(*TvMode::forEngine(*qml));
}

int TvScrollBehavior::boundsBehavior() const
{
    return tvLayout() ? kStopAtBounds : kDragAndOvershootBounds;
}

bool TvScrollBehavior::keyNavigationEnabled() const
{
    return !tvLayout();
}
